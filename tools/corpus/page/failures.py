"""The failing programs and the generated inputs that differ, as the page
shows them: each program's first failing case in plain terms, its first
differing bytes, the commands to run next and what the matrix's bisect
found."""

import re
import shlex
from html import escape

from corpus.builds.compiler import level_of


TOOL = "tools/corpus.py"


# Failing programs shown in full, at most, and the bytes they may take;
# the others get a line each.
DETAILED, DETAIL_BYTES = 150, 400000


def code(text):
    return "<code>%s</code>" % escape(str(text if text is not None else "?"))


def failing(column):
    return sorted(n for n, r in column.programs.items() if r.get("failed"))


def differing(column):
    return sorted(
        n
        for n, r in column.programs.items()
        if ((r.get("fuzz") or {}).get("differs")) or (r.get("variants") or {}).get("differs")
    )


def variant_differences(page):
    """The programs of which a variant did other than the program on one of its cases."""
    found = {}
    for c in page.columns:
        for name, r in c.programs.items():
            for d in (r.get("variants") or {}).get("differs", []):
                found.setdefault((name, d.get("k"), d.get("case")), [d, []])[1].append(c.name)
    if not found and not page.variants:
        return ""
    names = sorted({name for name, _, _ in found})
    out = [
        '<h2 id="variants">Variants: %d program%s with a variant that differs</h2>'
        % (len(names), "" if len(names) == 1 else "s")
    ]
    for (name, k, case), (d, columns) in sorted(found.items())[:DETAILED]:
        out.append(
            '<div class="entry differs" id="variant-%s-%s"><h3>\u2260 %s, variant %s, case %s</h3>'
            % (escape(name), k, escape(name), k, case)
        )
        out.append(
            "<p>in %s; the variant: %s</p><p>%s</p><pre>%s</pre><p>rerun:</p><pre>%s/run.sh</pre></div>"
            % (
                ", ".join("<b>%s</b>" % escape(c) for c in columns),
                escape("; ".join(d.get("done") or [])),
                code(d.get("input")),
                escape(d.get("difference") or ""),
                escape(d.get("repro") or "?"),
            )
        )
    return "\n".join(out) + "\n"


def first_failing_case(r):
    return next((c for c in r.get("cases") or [] if c.get("failure")), None)


def differing_bytes(failure):
    """The lines of a failure message that say what first differs: the
    stream or file and the byte, and both sides from a little before it;
    else its first line that is not a source location or an assertion."""
    lines = [line.strip() for line in failure.split("\n")]
    for i, line in enumerate(lines):
        m = re.search(r"((?:stdout|stderr|file \S+) differs at byte \d+.*)$", line)
        if m:
            shown = [m.group(1)]
            for more in lines[i + 1 : i + 3]:
                if re.match(r"(expected|actual)\s+from byte", more):
                    shown.append(re.sub(r'"\)$', '"', more))
            return shown
    for line in lines:
        if line and not re.match(r"^(\S+:\d+$|Value of:|Expected:|Actual:|Google Test trace:)", line):
            return [line]
    return lines[:1]


def why_of(r):
    """A failing entry's key for grouping: its first failing case and message, or its build failure."""
    if r.get("build_failure"):
        return "build", r["build_failure"]
    first = first_failing_case(r)
    if first:
        return first.get("n"), first.get("case"), first.get("failure")
    return tuple(r.get("failing") or ["?"])


def failure_groups(page, name):
    """[(columns, entry)] of a failing program, the columns that failed the same way together."""
    groups = {}
    for c in page.columns:
        r = c.programs.get(name)
        if r and r.get("failed"):
            groups.setdefault(why_of(r), ([], r))[0].append(c)
    return list(groups.values())


def good_command(page, name, column=None):
    """The same compiler at the plain -O level for a drawn option set (as the
    matrix bisects it), else the compile command of the first column where
    the program passes, else the first column's compiler at -O0."""
    if column is not None and column.facts.get("drawn") and column.command:
        return "%s %s" % (shlex.split(column.command)[0], level_of(column.flags or column.command))
    for c in page.columns:
        r = c.programs.get(name)
        if c.command and r and not r.get("failed"):
            return c.command
    cxx = next((c.command for c in page.columns if c.command), None)
    return (shlex.split(cxx)[0] + " -O0") if cxx else "CXX -O0"


def bisected(column, name):
    """(finding, command, folder) of the matrix's bisect of a program in a
    column (the command and folder None where it recorded only the finding), or None."""
    found = (column.facts.get("bisect") or {}).get(name)
    if not found:
        return None
    if isinstance(found, dict):
        return found.get("finding") or "no finding", found.get("command"), found.get("folder")
    return str(found), None, None


def findings(columns, name):
    out = []
    for c in columns:
        done = bisected(c, name)
        if done:
            finding, _, folder = done
            out.append(
                '<p class="found">bisect in %s: %s%s</p>'
                % (escape(c.name), escape(finding), " (its folder: %s)" % code(folder) if folder else "")
            )
    return out


def next_commands(page, name, column):
    """repro of the column's build, and bisect: the matrix's own where it ran
    one, else from a configuration where the program passes."""
    bindir = column.bindir or "BUILD/bin"
    repro = "%s repro %s --bin %s -o repro-%s" % (TOOL, name, shlex.quote(bindir), name)
    done = bisected(column, name)
    bisect = (
        done[1]
        if done and done[1]
        else "%s bisect %s --good %s --bad %s"
        % (TOOL, name, shlex.quote(good_command(page, name, column)), shlex.quote(column.command or "CXX FLAGS"))
    )
    return repro + "\n" + bisect


def failure_group(page, name, columns, r):
    """How a program fails in some columns alike: the first failing case, its
    bytes and the commands to run next (or the compiler's message), and
    the bisect's finding in each column that has one."""
    where = ", ".join(
        "<b>%s</b> (%s)" % (escape(c.name), code(c.flags)) if c.flags else "<b>%s</b>" % escape(c.name) for c in columns
    )
    if r.get("build_failure"):
        out = ["<p>does not build in %s:</p><pre>%s</pre>" % (where, escape(r["build_failure"]))]
    else:
        out = [
            "<p>fails in %s: %d of %d cases failed%s</p>"
            % (
                where,
                r.get("failed", 0),
                r.get("failed", 0) + r.get("passed", 0),
                "; the verdict of an identical executable, checked in %s" % escape(r["reused_from"])
                if r.get("reused_from")
                else "",
            )
        ]
        out += case_details(r)
        out.append("<p>to run next:</p><pre>%s</pre>" % escape(next_commands(page, name, columns[0])))
    return "\n".join(out + findings(columns, name))


def case_details(r):
    first = first_failing_case(r)
    if not first:
        return ["<p>failing: %s</p>" % escape(", ".join(r.get("failing") or []))]
    failure = first.get("failure") or ""
    return [
        "<p>first failing case: case %s (%s): %s</p>"
        % (first.get("n"), escape(first.get("test") or "?"), code(first.get("case"))),
        "<p>first differing bytes:</p><pre>%s</pre>" % escape("\n".join(differing_bytes(failure))),
        "<details><summary>the whole message</summary><pre>%s</pre></details>" % escape(failure),
    ]


def failures(page):
    """Every failing program, in the grid's order: in full until DETAILED
    programs or DETAIL_BYTES of them, the rest in a line each, so that a
    compiler that breaks everything still makes a small page."""
    names = sorted(
        {n for c in page.columns for n in failing(c)},
        key=lambda n: next(
            (c.programs[n].get("folder") or "", c.programs[n].get("family") or "", n)
            for c in page.columns
            if n in c.programs
        ),
    )
    if not names:
        return '<h2 id="failures">Failures</h2>\n<p>No program failed.</p>\n'
    out = ['<h2 id="failures">Failures: %d program%s</h2>' % (len(names), "s" if len(names) > 1 else "")]
    size, shown = 0, 0
    for name in names[:DETAILED]:
        if size > DETAIL_BYTES:
            break
        first = next(c.programs[name] for c in page.columns if name in c.programs)
        entry = [
            '<div class="entry" id="fail-%s"><h3>\u2717 %s <small>%s / %s</small></h3>'
            % (escape(name), escape(name), escape(first.get("folder") or "?"), escape(first.get("family") or "?"))
        ]
        entry.extend(failure_group(page, name, columns, r) for columns, r in failure_groups(page, name))
        entry.append("</div>")
        out.extend(entry)
        size, shown = size + sum(len(x) for x in entry), shown + 1
    if names[shown:]:
        out.append(
            "<p>%d more, each with its first failing case (repro and bisect as above, with the program's "
            "name):</p><ul>" % len(names[shown:])
        )
        out.extend(failure_line(page, name) for name in names[shown:])
        out.append("</ul>")
    return "\n".join(out) + "\n"


def failure_line(page, name):
    """A failing program in a line: how it fails in the first two ways, and where else."""
    groups, parts = failure_groups(page, name), []
    for columns, r in groups[:2]:
        first = first_failing_case(r)
        why = (
            "does not build"
            if r.get("build_failure")
            else "case %s: %s" % (first.get("n"), first.get("case"))
            if first
            else ", ".join(r.get("failing") or [])
        )
        parts.append("%s: %s" % (", ".join(c.name for c in columns), why))
    if groups[2:]:
        parts.append("otherwise in %s" % ", ".join(c.name for columns, _ in groups[2:] for c in columns))
    return '<li class="entry" id="fail-%s">\u2717 <b>%s</b> in %s</li>' % (
        escape(name),
        escape(name),
        escape("; ".join(parts)),
    )


def differences(page):
    """The programs that did other than the reference on a generated input."""
    names = sorted({n for c in page.columns for n in differing(c)})
    if page.fuzz is None and not names:
        return ""
    out = [
        '<h2 id="differences">Generated inputs: %d program%s differ%s from the reference</h2>'
        % (len(names), "s" if len(names) != 1 else "", "s" if len(names) == 1 else "")
    ]
    for name in names[:DETAILED]:
        out.append('<div class="entry differs" id="differ-%s"><h3>\u2260 %s</h3>' % (escape(name), escape(name)))
        groups = {}
        for c in page.columns:
            found = (c.programs.get(name) or {}).get("fuzz") or {}
            if found.get("differs"):
                d = found["differs"][0]
                groups.setdefault((d.get("input"), d.get("difference")), []).append((c, found, d))
        for places in groups.values():
            c, found, d = places[0]
            out.append(
                "<p>differs in %s: %d of %s inputs; first, input %s: %s</p><pre>%s</pre>"
                % (
                    ", ".join("<b>%s</b>" % escape(p[0].name) for p in places),
                    len(found["differs"]),
                    found.get("inputs", "?"),
                    d.get("n"),
                    code(d.get("input")),
                    escape(d.get("difference") or ""),
                )
            )
            out.append("<p>rerun:</p><pre>%s/run.sh</pre>" % escape(d.get("repro") or "?"))
            out += findings([p[0] for p in places], name)
        out.append("</div>")
    if names[DETAILED:]:
        out.append(
            "<p>%d more: %s</p>"
            % (
                len(names[DETAILED:]),
                " ".join(
                    '<span class="entry" id="differ-%s">%s</span>' % (escape(n), escape(n)) for n in names[DETAILED:]
                ),
            )
        )
    return "\n".join(out) + "\n"
