"""The page of a matrix, a report or a compare: one HTML file, its CSS and
SVG inline, that any browser opens from disk and that reads without
JavaScript. A header (compiler, host, date, revision, command), the table
of configurations, a grid of families against configurations, every failing
program with its first failing case, its first differing bytes and the
commands to run next, the programs that differ on a generated input, and
charts against the first configuration. Per-program detail is kept to the
failures, so that a whole matrix makes a page of a few hundred kilobytes."""

import json
import os
import shlex
import socket
import sys
import time
from html import escape

from corpus.builds.origin import compiler_record, folder_name
from corpus.console import say, shown_path
from corpus.formats.lnt import suite_revision
from corpus.formats.tables import side_letters
from corpus.page import charts
from corpus.page.failures import TOOL, code, differences, differing, failing, failures, variant_differences
from corpus.page import passes


STYLE = """
body{font:14px/1.45 system-ui,-apple-system,"Segoe UI",sans-serif;color:#1d1d1d;background:#fff;margin:24px;
 max-width:1500px}
h1{font-size:22px;margin:0 0 8px}h2{font-size:18px;margin:28px 0 8px;border-bottom:1px solid #ccc}
h3{font-size:15px;margin:18px 0 4px}
dl.head{display:grid;grid-template-columns:max-content 1fr;gap:2px 14px;margin:0}dl.head dt{color:#555}
dl.head dd{margin:0;min-width:0;overflow-wrap:anywhere}
code,pre{font:12.5px/1.4 ui-monospace,"DejaVu Sans Mono",monospace}
pre{background:#f5f5f2;border:1px solid #e2e2dc;padding:6px 8px;white-space:pre-wrap;word-break:break-all;margin:4px 0}
table{border-collapse:collapse;margin:6px 0}th,td{border:1px solid #cfcfca;padding:3px 7px;vertical-align:top}
th{background:#f0f0ec;text-align:left;font-weight:600}td.n{text-align:right;font-variant-numeric:tabular-nums}
table.grid td.cell{min-width:92px;font-size:12.5px;white-space:nowrap}
td.pass{background:#dcefd9}td.fail{background:#f6c9c6;font-weight:600}td.differ{background:#fbe6b0}
td.none{color:#777;background:#fafafa}td.fail a,td.differ a{color:#7a0d06}
.reused{color:#555;font-weight:400}tr.folder th{background:#e4e4de;font-size:13px}
tr.total td{border-top:2px solid #999}table.configs tr:first-child th{white-space:nowrap}
#only-failing:checked~table.grid tr.clean{display:none}
.entry{border-left:4px solid #c7372f;padding:2px 0 4px 12px;margin:14px 0}
.entry.differs{border-left-color:#d99a0b}.entry:target{background:#fff4d6}
.entry p{margin:3px 0}.entry pre{margin:2px 0 6px}td.n,td.cell{white-space:nowrap}
.found{background:#eef5ff;border:1px solid #c8dcf5;padding:4px 8px}
figure{margin:14px 0 22px}figcaption{color:#444;font-size:13px}
svg.chart{max-width:100%;height:auto;font:12px system-ui,sans-serif}
svg .head{font-weight:600}svg .all{font-weight:700}svg .none{fill:#888}svg .small{font-size:11px}
svg .axis{stroke:#888}svg .frame{fill:none;stroke:#bbb}svg .tick{stroke:#e2e2e2}svg .one{stroke:#555}
svg .less{fill:#5b9bd5}svg .more{fill:#e58e4f}svg .value{fill:#8fb3d9}
svg .build{fill:#4e79a7}svg .check{fill:#f28e2b}svg .fuzz{fill:#b07aa1}svg .checked{fill:#666}
svg .reused{fill:#cfcfcf}svg .cut{stroke:#fff;stroke-width:3}
nav a{margin-right:14px}
"""


class Column:
    """One configuration of a matrix, or one side of a compare: its report's
    programs, its flags, its bin folder, what the matrix recorded of it
    (facts) and the compile command that built it (None when unknown)."""

    def __init__(self, name, programs, flags="", bindir=None, facts=None, command=None):
        self.name, self.programs, self.flags, self.bindir = name, programs or {}, flags or "", bindir
        self.facts, self.command = facts or {}, command


class Page:
    """What a page shows: a title, the header's (label, text) lines, the
    columns, and where present the generated inputs, the drawn option sets
    and a compare's differences against its first side."""

    def __init__(self, title, header, columns):
        self.title, self.header, self.columns = title, header, columns
        self.fuzz = self.random = self.variants = self.passes = None
        self.compared, self.behaviour = False, []  # a compare's (column name, program, why)


def load_json(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def joined_command(cxx, flags):
    return " ".join(x for x in (cxx, flags) if x)


def matrix_page(out):
    """The page of the matrix in folder `out`, from its matrix.json and each
    configuration's report.json."""
    summary = load_json(os.path.join(out, "matrix.json")) or {}
    cxx = summary.get("compiler")
    columns = [matrix_column(out, c, cxx) for c in summary.get("configs") or []]
    programs = summary.get("programs")
    shard = summary.get("shard")
    header = [
        ("compiler", "%s (%s)" % (cxx or "?", summary.get("compiler_version") or "version unknown")),
        ("programs", "%s%s" % (programs, " (shard %s/%s)" % tuple(shard) if shard else "")),
        ("host", summary.get("host")),
        ("date", summary.get("date")),
        ("revision", summary.get("revision")),
        ("command", summary.get("command")),
        ("folder", os.path.abspath(out)),
    ]
    page = Page("matrix of %s" % os.path.basename(cxx or "?"), header, columns)
    page.fuzz, page.random, page.variants = summary.get("fuzz"), summary.get("random_options"), summary.get("variants")
    page.passes = load_json(os.path.join(out, "passes.json"))
    if page.variants:
        page.header.append(
            ("variants", "%s per program (seed %s)" % (page.variants.get("per_program"), page.variants.get("seed")))
        )
    if page.fuzz:
        page.header.append(
            (
                "generated inputs",
                "%s per program (seed %s), judged against %s"
                % (page.fuzz.get("inputs"), page.fuzz.get("seed"), page.fuzz.get("reference")),
            )
        )
    if page.random:
        page.header.append(
            (
                "drawn option sets",
                "%s (seed %s, %s redraws)"
                % (page.random.get("count"), page.random.get("seed"), page.random.get("redraws", 0)),
            )
        )
    return page


def matrix_column(out, config, cxx):
    """The column of a matrix's configuration: its report, flags, programs and compile command."""
    name = config.get("name") or "?"
    # Beside matrix.json, where the matrix puts it, also when the whole folder was moved.
    folder = os.path.join(out, name)
    if not os.path.isdir(folder) and config.get("folder"):
        folder = config["folder"]
    rep = load_json(os.path.join(folder, "report.json")) or {}
    command = joined_command(cxx, config.get("flags")) if cxx else None
    return Column(name, rep.get("programs"), config.get("flags"), os.path.join(folder, "bin"), config, command)


def side_column(rep, name):
    """A column of a report: what built it (its own record, the build's
    CMakeCache.txt or the matrix's), its check's seconds and counts."""
    record = compiler_record(rep)
    cxx, flags = record.get("compiler"), record.get("flags")
    seconds = (rep.get("end_time") or 0) - (rep.get("start_time") or 0)
    facts = {
        "check_seconds": seconds if rep.get("start_time") else None,
        "checked": rep.get("checked"),
        "reused": rep.get("reused"),
    }
    command = joined_command(cxx, flags) if cxx else None
    return Column(name, rep.get("programs"), flags if flags is not None else "", rep.get("bin"), facts, command)


def run_header(rep, command):
    """The header lines of a page made by report or compare, here and now."""
    return [
        ("host", socket.gethostname()),
        ("date", time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(rep.get("start_time") or time.time()))),
        ("revision", suite_revision()),
        ("command", command),
    ]


def report_page(rep, build, command):
    """The page of one build's report."""
    column = side_column(rep, folder_name(rep.get("bin") or build))
    column.facts["checked"] = len(column.programs)
    version = rep.get("compiler_version")
    header = [
        ("build", os.path.abspath(build)),
        ("compiler", "%s%s" % (column.command or "unknown", " (%s)" % version if version else "")),
        ("programs", len(column.programs)),
    ] + run_header(rep, command)
    return Page("report of %s" % column.name, header, [column])


def compare_page(sides, reports, command, behaviour):
    """The page of a compare: a column per side, named after its folder (or
    report file), and `behaviour`, the (side, program, why) that differ
    from the first side."""
    names, columns = set(), []
    for letter, side, rep in zip(side_letters(len(sides)), sides, reports):
        name = os.path.basename(side)[:-5] if side.endswith(".json") else folder_name(rep.get("bin") or side)
        name = name if name not in names else "%s (%s)" % (name, letter)
        names.add(name)
        columns.append(side_column(rep, name))
    header = [("sides", "; ".join("%s: %s" % (c.name, os.path.abspath(s)) for c, s in zip(columns, sides)))]
    page = Page("compare of %s" % ", ".join(c.name for c in columns), header + run_header(reports[0], command), columns)
    page.compared = True
    page.behaviour = [(columns[i].name, name, why) for i, name, why in behaviour]
    return page


def write_matrix_page(out):
    """Writes out/index.html; a page that cannot be written is said, and the
    matrix's verdict stands."""
    path = os.path.join(out, "index.html")
    try:
        write(matrix_page(out), path)
    except Exception as e:  # the matrix ran; its page is a view of what it wrote
        say("matrix: no page written to %s: %s: %s" % (path, type(e).__name__, e))


def command_line():
    """This run's command line, as the user would type it from the source tree."""
    return " ".join(shlex.quote(w) for w in [TOOL] + sys.argv[1:])


def write(page, path):
    started = time.monotonic()
    text = page.render() if hasattr(page, "render") else render(page)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    say(
        "page written to %s (%d kB in %.2f s)"
        % (shown_path(path), (len(text.encode()) + 1023) // 1024, time.monotonic() - started)
    )


def render(page):
    parts = [
        '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        "<title>%s</title><style>%s</style></head><body>\n" % (escape(page.title), STYLE),
        header(page),
        configuration_table(page),
        grid(page),
        failures(page),
        differences(page),
        variant_differences(page),
        passes.section(page.passes),
        behaviour(page),
        '<h2 id="charts">Charts</h2>\n',
        charts.section(page.columns) or "<p>No sizes or times recorded.</p>",
        "</body></html>\n",
    ]
    return "".join(parts)


def header(page):
    rows = "".join(
        "<dt>%s</dt><dd>%s</dd>"
        % (escape(label), code(value) if label == "command" else escape(str(value if value is not None else "?")))
        for label, value in page.header
    )
    fuzzed = page.fuzz is not None or any(differing(c) for c in page.columns)
    links = [
        ("configurations", True),
        ("grid", True),
        ("failures", True),
        ("differences", fuzzed),
        ("variants", page.variants is not None),
        ("passes", page.passes is not None),
        ("behaviour", page.compared),
        ("charts", True),
    ]
    nav = "<nav>%s</nav>" % "".join('<a href="#%s">%s</a>' % (k, k) for k, shown in links if shown)
    return '<h1>%s</h1>\n<dl class="head">%s</dl>\n%s\n' % (escape(page.title), rows, nav)


def breakable(name):
    """A configuration's name, which may break after its '_'."""
    return escape(name).replace("_", "_<wbr>")


def number(value, digits=None):
    if value is None:
        return "\u2014"
    return ("%%.%df" % digits) % value if digits is not None else str(value)


def configuration_table(page):
    fuzz, drawn = page.fuzz is not None, page.random is not None
    heads = ["configuration", "flags", "passed", "failed", "build s", "check s", "checked", "reused"]
    heads += ["inputs run", "differ", "inputs s"] if fuzz else []
    heads += ["variants", "variants differ", "variants s"] if page.variants else []
    heads += ["option set"] if drawn else []
    rows = []
    for c in page.columns:
        bad = failing(c)
        failed = (
            '<td class="n fail"><a href="#fail-%s">%d FAILED</a></td>' % (escape(bad[0]), len(bad))
            if bad
            else '<td class="n pass">0</td>'
        )
        cells = [
            "<th>%s</th>" % breakable(c.name),
            "<td>%s</td>" % code(c.flags),
            '<td class="n">%d</td>' % (len(c.programs) - len(bad)),
            failed,
        ]
        cells += [
            '<td class="n">%s</td>' % number(c.facts.get(k), d)
            for k, d in (("build_seconds", 1), ("check_seconds", 1), ("checked", None), ("reused", None))
        ]
        if fuzz:
            n = len(differing(c))
            cells += [
                '<td class="n">%s</td>' % number(c.facts.get("fuzzed")),
                '<td class="n%s">%d</td>' % (" differ" if n else "", n),
                '<td class="n">%s</td>' % number(c.facts.get("fuzz_seconds"), 1),
            ]
        if page.variants:
            v = c.facts.get("variants") or {}
            n = len(v.get("differ") or [])
            cells += [
                '<td class="n">%s</td>' % number(v.get("built")),
                '<td class="n%s">%s</td>' % (" differ" if n else "", n if v else "\u2014"),
                '<td class="n">%s</td>' % number(v.get("seconds"), 1),
            ]
        if drawn:
            cells.append("<td>%s</td>" % ("drawn" if c.facts.get("drawn") else "given"))
        rows.append("<tr>%s</tr>" % "".join(cells))
    return '<h2 id="configurations">Configurations</h2>\n<table class="configs"><tr>%s</tr>\n%s</table>\n' % (
        "".join("<th>%s</th>" % h for h in heads),
        "\n".join(rows),
    )


def families(columns):
    """{folder: sorted families} of every program on the page."""
    out = {}
    for c in columns:
        for r in c.programs.values():
            out.setdefault(r.get("folder") or "?", set()).add(r.get("family") or "?")
    return {f: sorted(fams) for f, fams in out.items()}


def tally(column, folder, family):
    """(passed, failed names, reused, differing names) of a family in a column."""
    passed, failed, reused, differ = 0, [], 0, []
    for name in sorted(column.programs):
        r = column.programs[name]
        if (r.get("folder") or "?") != folder or (r.get("family") or "?") != family:
            continue
        if r.get("failed"):
            failed.append(name)
        else:
            passed += 1
        reused += bool(r.get("reused_from"))
        if (r.get("fuzz") or {}).get("differs"):
            differ.append(name)
    return passed, failed, reused, differ


def grid_cell(column, folder, family):
    passed, failed, reused, differ = tally(column, folder, family)
    attrs = 'data-family="%s" data-config="%s"' % (escape(family), escape(column.name))
    if not passed and not failed:
        return '<td class="cell none" %s>\u2014 none</td>' % attrs, False
    lines = []
    if failed:
        lines.append(
            '<a href="#fail-%s" title="failing: %s">\u2717 %d FAILED</a>'
            % (escape(failed[0]), escape(", ".join(failed)), len(failed))
        )
    if differ:
        lines.append(
            '<a href="#differ-%s" title="differ: %s">\u2260 %d differ</a>'
            % (escape(differ[0]), escape(", ".join(differ)), len(differ))
        )
    lines.append(("\u2713 %d passed" if not failed else "%d passed") % passed)
    if reused:
        lines.append('<span class="reused">\u21ba %d reused</span>' % reused)
    cls = "fail" if failed else "differ" if differ else "pass"
    return '<td class="cell %s" %s>%s</td>' % (cls, attrs, "<br>".join(lines)), bool(failed or differ)


def grid(page):
    heads = "".join("<th>%s</th>" % breakable(c.name) for c in page.columns)
    rows = []
    for folder, fams in sorted(families(page.columns).items()):
        rows.append('<tr class="folder"><th colspan="%d">%s</th></tr>' % (len(page.columns) + 1, escape(folder)))
        for family in fams:
            cells = [grid_cell(c, folder, family) for c in page.columns]
            trouble = any(bad for _, bad in cells)
            rows.append(
                '<tr class="%s"><th>%s</th>%s</tr>'
                % ("trouble" if trouble else "clean", escape(family), "".join(cell for cell, _ in cells))
            )
    totals = []
    for c in page.columns:
        bad = len(failing(c))
        totals.append(
            '<td class="n %s">%d passed%s</td>'
            % ("fail" if bad else "pass", len(c.programs) - bad, "<br>%d FAILED" % bad if bad else "")
        )
    rows.append('<tr class="total"><th>all programs</th>%s</tr>' % "".join(totals))
    return (
        '<h2 id="grid">Families and configurations</h2>\n<p>Each cell: the family\'s programs that passed and '
        "failed in the configuration, and how many took the verdict of an identical executable already "
        "checked (\u21ba). A failing cell links to its first failing program below.</p>\n"
        '<input type="checkbox" id="only-failing"> <label for="only-failing">only the families with a failure '
        'or a difference</label>\n<table class="grid"><tr><th>family</th>%s</tr>\n%s</table>\n'
        % (heads, "\n".join(rows))
    )


def behaviour(page):
    """A compare's programs that behave otherwise than on its first side."""
    if not page.compared:
        return ""
    if not page.behaviour:
        return '<h2 id="behaviour">Behaviour</h2>\n<p>No program behaves differently from %s.</p>\n' % escape(
            page.columns[0].name
        )
    n = len(page.behaviour)
    out = [
        '<h2 id="behaviour">Behaviour against %s: %d difference%s</h2>'
        % (escape(page.columns[0].name), n, "s" if n > 1 else "")
    ]
    for column, name, why in page.behaviour:
        out.append(
            '<div class="entry differs"><h3>\u2260 %s in %s</h3><pre>%s</pre></div>'
            % (escape(name), escape(column), escape(why))
        )
    return "\n".join(out) + "\n"
