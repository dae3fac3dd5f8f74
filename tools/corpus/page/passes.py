"""The page of passes: the optimisations that change the programs' code,
against the folders of programs, counted with and without the variants."""

import os
from html import escape


def grid(data):
    """A table of the passes against the folders: in each cell the programs
    whose own code the pass changes, then with their variants."""
    folders = sorted(set(data["folders"].values()))
    counts = {}  # pass -> folder -> [programs, programs with their variants]
    for unit, got in data["units"].items():
        program = unit.split(".v")[0]
        folder = data["folders"].get(program)
        if folder is None:
            continue
        for p in got["passes"]:
            cell = counts.setdefault(p, {}).setdefault(folder, [set(), set()])
            cell[1].add(program)
            if unit == program:
                cell[0].add(program)
    heads = "".join("<th>%s</th>" % escape(f) for f in folders)
    rows = []

    def total(p, i):
        return len(set().union(*(c[i] for c in counts[p].values())))

    for p in sorted(counts, key=lambda p: (-total(p, 1), p)):
        cells = []
        for f in folders:
            own, every = (len(x) for x in counts[p].get(f, [set(), set()]))
            cls = "pass" if own else "differ" if every else "none"
            cells.append('<td class="n %s">%s</td>' % (cls, "%d / %d" % (own, every) if every else "\u2014"))
        rows.append(
            '<tr><th>%s</th><td class="n">%d</td><td class="n">%d</td>%s</tr>'
            % (escape(p), total(p, 0), total(p, 1), "".join(cells))
        )
    return '<table class="grid"><tr><th>pass</th><th>programs</th><th>with variants</th>%s</tr>\n%s</table>\n' % (
        heads,
        "\n".join(rows),
    )


def section(data):
    """The passes that change the programs' code, against the folders (from passes.json)."""
    if not data:
        return ""
    return (
        '<h2 id="passes">Passes of %s %s</h2>\n<p>Each cell: the programs of the folder whose own code the '
        "pass changes, then those whose code or a variant's (%s a program) it changes.</p>\n%s"
        % (
            escape(os.path.basename(data.get("compiler") or "?")),
            escape(data.get("flags") or ""),
            data.get("variants"),
            grid(data),
        )
    )
