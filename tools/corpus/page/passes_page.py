"""The page of the passes command: its header and the passes against the
folders, from the passes.json it wrote."""

import os
from html import escape

from corpus.page.page import STYLE, Page, header, load_json, write
from corpus.page.passes import section


class PassesPage(Page):
    """The page of the passes command: the passes against the folders."""

    def __init__(self, data):
        super().__init__(
            "passes of %s %s" % (os.path.basename(data.get("compiler") or "?"), data.get("flags")),
            [
                ("compiler", data.get("compiler_version")),
                ("flags", data.get("flags")),
                ("variants", "%s a program (seed %s)" % (data.get("variants"), data.get("seed"))),
            ],
            [],
        )
        self.passes = data

    def render(self):
        return (
            '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>%s</title><style>%s'
            "</style></head><body>\n%s%s</body></html>\n"
            % (escape(self.title), STYLE, header(self), section(self.passes))
        )


def write_passes_page(json_path, html_path):
    write(PassesPage(load_json(json_path)), html_path)
