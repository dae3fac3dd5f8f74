"""The charts of a page, as inline SVG: per configuration against the first,
the geometric mean of a metric by folder; each configuration's per-program
ratios of code size to the first's as a sorted curve; and the seconds of
building and checking each configuration with the share of verdicts reused.
With one configuration, the metrics themselves. A column is anything with
.name, .programs (report entries) and .facts (build_seconds, check_seconds,
fuzz_seconds, checked, reused)."""

import math
from html import escape

from corpus.formats.tables import geometric_mean
from corpus.metrics.table import charted, size_text


# Ten colours told apart in print and by most readers, and line patterns so
# that no curve is told by its colour alone.
PALETTE = ["#4e79a7", "#f28e2b", "#e15759", "#76b7b2", "#59a14f", "#edc948", "#b07aa1", "#ff9da7", "#9c755f", "#79706e"]


DASHES = ["", "7 3", "2 3", "9 3 2 3"]


# Points of a sorted curve: enough for the eye, few enough for a small page.
CURVE_POINTS = 160


def colour(i):
    return PALETTE[i % len(PALETTE)]


def dash(i):
    return DASHES[(i // len(PALETTE) + i) % len(DASHES)]


def percent_text(ratio):
    """A change as a percent, or as a factor from twice on (+150% is x2.50)."""
    if ratio < 2:
        return "%+.1f%%" % (100.0 * (ratio - 1))
    return "\u00d7%.2f" % ratio if ratio < 100 else "\u00d7%.0f" % ratio


def short(name, width):
    return name if len(name) <= width else name[: width - 1] + "\u2026"


def two_lines(name, width=15):
    """A name cut into at most two lines at its '_' and '-'."""
    if len(name) <= width:
        return [name]
    cut = max(name.rfind("_", 0, width), name.rfind("-", 0, width))
    cut = cut + 1 if cut > 0 else width
    return [name[:cut], short(name[cut:], width)]


def svg(width, height, label, body):
    return '<svg class="chart" role="img" viewBox="0 0 %d %d" width="%d" height="%d" ' "><title>%s</title>%s</svg>" % (
        width,
        height,
        width,
        height,
        escape(label),
        "".join(body),
    )


def text(x, y, content, anchor="start", cls=None, title=None):
    extra = ' class="%s"' % cls if cls else ""
    tip = "<title>%s</title>" % escape(title) if title else ""
    return '<text x="%.1f" y="%.1f" text-anchor="%s"%s>%s%s</text>' % (x, y, anchor, extra, tip, escape(content))


def values_of(column, key):
    """Program -> a positive value of the metric, in one column."""
    out = {}
    for name, r in column.programs.items():
        v = r.get(key)
        if isinstance(v, (int, float)) and v > 0:
            out[name] = v
    return out


def folder_means(columns, key):
    """[(folder, [a geometric mean per column])]: of the ratios to the first
    column for every later one, or, with one column, of the values. The last
    row is "all"; a mean of no values is None."""
    first = values_of(columns[0], key)
    folders = {n: (r.get("folder") or "?") for c in columns for n, r in c.programs.items()}
    others = [values_of(c, key) for c in columns[1:]]
    series = [{n: v[n] / first[n] for n in v if n in first} for v in others] if others else [first]
    rows = []
    for folder in sorted(set(folders.values())) + ["all"]:
        means = []
        for s in series:
            picked = [r for n, r in s.items() if folder == "all" or folders.get(n) == folder]
            means.append(geometric_mean(picked) if picked else None)
        rows.append((folder, means))
    return rows


def bar_matrix(columns, key, title, unit):
    """Rows of folders, a cell per later column: a bar from the middle, to
    the right when the mean grows, with the change written beside it."""
    relative = len(columns) > 1
    rows = folder_means(columns, key)
    heads = [c.name for c in (columns[1:] if relative else columns)]
    label_w, cell_w, row_h, top = 120, 112, 22, 44
    width, height = label_w + cell_w * len(heads) + 10, top + row_h * len(rows) + 6
    present = [m for _, means in rows for m in means if m is not None]
    scale = bar_scale(present, relative)
    body = []
    for j, head in enumerate(heads):
        x = label_w + cell_w * j + cell_w / 2
        for k, line in enumerate(two_lines(head)):
            body.append(text(x, 16 + 14 * k, line, "middle", "head", head))
    for i, (folder, means) in enumerate(rows):
        y = top + row_h * i
        body.append(text(label_w - 8, y + 15, folder, "end", "all" if folder == "all" else None))
        for j, m in enumerate(means):
            body.append(bar_cell(label_w + cell_w * j, y, cell_w, row_h, m, scale, relative, unit))
    if relative:
        for j in range(len(heads)):
            mid = label_w + cell_w * j + cell_w / 2
            body.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" class="axis"/>' % (mid, top - 2, mid, height - 4))
    what = "against %s, the geometric mean of the ratios" % columns[0].name if relative else "the geometric mean"
    return svg(width, height, "%s by folder: %s" % (title, what), body)


def bar_scale(means, relative):
    """The mean a whole half cell stands for: the largest, or four times the
    median where the largest is further out (an instrumented build's code);
    bars past it are cut, their values written as they are."""
    sizes = sorted(abs(math.log(m)) if relative else m for m in means)
    if not sizes:
        return 1.0
    floor = math.log(1.05) if relative else 1e-12
    return max(floor, min(sizes[-1], 4 * sizes[len(sizes) // 2]))


def bar_cell(x, y, w, h, mean, scale, relative, unit):
    if mean is None:
        return text(x + w / 2, y + 15, "no data", "middle", "none")
    half = (w - 8) / 2
    if relative:
        length = half * min(1.0, abs(math.log(mean)) / scale)
        cut = abs(math.log(mean)) > scale
        mid = x + w / 2
        left = mid - length if mean < 1 else mid
        cls = "less" if mean < 1 else "more"
        label = percent_text(mean)
        tx, anchor = (mid + 3, "start") if mean < 1 else (mid - 3, "end")
    else:
        length, left, cls = (w - 60) * min(1.0, mean / scale), x + 4, "value"
        label, tx, anchor, cut = unit(mean), x + 8 + length, "start", mean > scale
    bar = '<rect x="%.1f" y="%.1f" width="%.1f" height="%d" class="%s"/>' % (left, y + 4, max(length, 0.5), h - 8, cls)
    if cut:  # a break across the bar: it goes further than drawn
        at = left + length - 6 if not relative or mean >= 1 else left + 3
        bar += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" class="cut"/>' % (at, y + h - 3, at + 3, y + 3)
    return bar + text(tx, y + 15, label, anchor)


def sampled(values, k=CURVE_POINTS):
    """At most k of sorted values, the first and last among them."""
    n = len(values)
    if n <= k:
        return list(values)
    return [values[round(i * (n - 1) / (k - 1))] for i in range(k)]


# Ratios an axis is marked at, the likeliest first.
NICE_RATIOS = [1.0, 2, 0.5, 4, 0.25, 10, 0.1, 1.5, 0.67, 3, 0.33, 1.25, 0.8, 5, 0.2, 1.1, 0.9, 1.05, 0.95]


def log_ticks(lo, hi, relative, gap=0.09):
    """Round values from lo to hi for a log axis, none closer to another
    than `gap` of the axis: ratios, or 1, 2, 5 times a power of ten; and
    an end far from them all."""
    if hi <= lo:
        return [lo]
    nice = NICE_RATIOS if relative else [m * 10**e for e in range(12) for m in (1, 5, 2)]
    span, kept = math.log(hi) - math.log(lo), []
    for t in nice:
        if lo <= t <= hi and all(abs(math.log(t / k)) >= gap * span for k in kept):
            kept.append(t)
    for end in (lo, hi):
        if all(abs(math.log(end / k)) >= 2 * gap * span for k in kept):
            kept.append(end)
    return sorted(kept)


def curve_series(columns):
    """[(name, sorted values)]: each later column's ratios of .text size to
    the first's, or the one column's sizes."""
    first = values_of(columns[0], "text_size")
    if len(columns) == 1:
        return [(columns[0].name, sorted(first.values()))]
    out = []
    for c in columns[1:]:
        mine = values_of(c, "text_size")
        out.append((c.name, sorted(mine[n] / first[n] for n in mine if n in first)))
    return out


def curves(columns):
    """The sorted curves of code size, one per column, on a log scale."""
    series = [(name, sampled(values)) for name, values in curve_series(columns) if values]
    if not series:
        return ""
    relative = len(columns) > 1
    everything = [v for _, values in series for v in values]
    lo, hi = min(everything), max(everything)
    if relative:
        lo, hi = min(lo, 1 / 1.05), max(hi, 1.05)
    lo, hi = lo / 1.02, hi * 1.02
    left, top, plot_w, plot_h, legend_w = 64, 14, 520, 260, 240
    width, height = left + plot_w + legend_w, top + plot_h + 40

    def ypos(v):
        return top + plot_h * (1 - (math.log(v) - math.log(lo)) / (math.log(hi) - math.log(lo)))

    body = ['<rect x="%d" y="%d" width="%d" height="%d" class="frame"/>' % (left, top, plot_w, plot_h)]
    for t in log_ticks(lo, hi, relative):
        body.append(
            '<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" class="%s"/>'
            % (left, ypos(t), left + plot_w, ypos(t), "one" if relative and abs(t - 1) < 1e-9 else "tick")
        )
        body.append(text(left - 4, ypos(t) + 4, ("%.3g" % t) if relative else size_text(t), "end"))
    for share in (0, 25, 50, 75, 100):
        body.append(text(left + plot_w * share / 100, top + plot_h + 16, "%d%%" % share, "middle"))
    body.append(text(left + plot_w / 2, top + plot_h + 34, "programs, sorted", "middle"))
    for i, (name, values) in enumerate(series):
        n = len(values)
        points = " ".join(
            "%.1f,%.1f" % (left + (plot_w * k / (n - 1) if n > 1 else plot_w / 2), ypos(v))
            for k, v in enumerate(values)
        )
        pattern = ' stroke-dasharray="%s"' % dash(i) if dash(i) else ""
        body.append(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="2"%s><title>%s</title></polyline>'
            % (points, colour(i), pattern, escape(name))
        )
        ly = top + 10 + 18 * i
        body.append(
            '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"%s/>'
            % (left + plot_w + 12, ly, left + plot_w + 40, ly, colour(i), pattern)
        )
        body.append(text(left + plot_w + 46, ly + 4, short(name, 30), title=name))
    what = (
        "each program's .text size against %s's, sorted" % columns[0].name
        if relative
        else "each program's .text size, sorted"
    )
    return svg(width, height, what, body)


def seconds_chart(columns):
    """Per column, its build, check and fuzz seconds as one bar, and the
    share of its programs whose verdict was reused."""
    rows = [
        (
            c.name,
            [c.facts.get(k) or 0.0 for k in ("build_seconds", "check_seconds", "fuzz_seconds")],
            c.facts.get("checked"),
            c.facts.get("reused"),
        )
        for c in columns
    ]
    most = max([sum(parts) for _, parts, _, _ in rows] + [0.0])
    if most <= 0:
        return ""
    label_w, bar_w, note_w, row_h, top = 150, 440, 330, 34, 26
    width, height = label_w + bar_w + note_w, top + row_h * len(rows) + 4
    kinds = [("build", "build"), ("check", "check"), ("fuzz", "generated inputs")]
    body = []
    for k, (cls, label) in enumerate(kinds):
        if k == 2 and not any(parts[2] for _, parts, _, _ in rows):
            continue
        body.append('<rect x="%d" y="6" width="12" height="12" class="%s"/>' % (label_w + 150 * k, cls))
        body.append(text(label_w + 150 * k + 16, 16, label + " seconds"))
    for i, (name, parts, checked, reused) in enumerate(rows):
        y, x = top + row_h * i, label_w
        body.append(text(label_w - 8, y + 14, short(name, 20), "end", title=name))
        for (cls, _), seconds in zip(kinds, parts):
            w = bar_w * seconds / most
            body.append('<rect x="%.1f" y="%d" width="%.1f" height="14" class="%s"/>' % (x, y + 2, w, cls))
            x += w
        note = " + ".join("%.1f" % s for s in parts[:2]) + " s" + (" + %.1f s" % parts[2] if parts[2] else "")
        body.append(text(label_w + bar_w + 8, y + 14, note))
        body.extend(reused_bar(label_w, y + 19, bar_w, checked, reused))
    return svg(width, height, "seconds of building and checking per configuration, and the verdicts reused", body)


def reused_bar(x, y, w, checked, reused):
    """A thin bar: the programs checked (dark) and those that took a verdict (light)."""
    if checked is None or reused is None or checked + reused == 0:
        return []
    share = reused / float(checked + reused)
    return [
        '<rect x="%d" y="%d" width="%.1f" height="6" class="checked"/>' % (x, y, w * (1 - share)),
        '<rect x="%.1f" y="%d" width="%.1f" height="6" class="reused"/>' % (x + w * (1 - share), y, w * share),
        text(x + w + 8, y + 7, "%d checked, %d reused (%.0f%%)" % (checked, reused, 100 * share), cls="small"),
    ]


def section(columns):
    """The charts as HTML: figures with captions."""
    if not columns:
        return ""
    relative = len(columns) > 1
    out = []
    against = " against %s" % escape(columns[0].name) if relative else ""
    for key, title, unit in [(m.key, m.title, m.chart_text) for m in charted()]:
        if not any(values_of(c, key) for c in columns):
            continue
        caption = (
            "%s by folder%s: the geometric mean of each program's ratio (left: smaller, right: larger)"
            % (title, against)
            if relative
            else "%s by folder: the geometric mean" % title
        )
        out.append(figure(bar_matrix(columns, key, title, unit), caption))
    curve = curves(columns)
    if curve:
        out.append(
            figure(
                curve,
                "code size (.text) per program%s, sorted; the ratio on a log scale" % against
                if relative
                else "code size (.text) per program, sorted, on a log scale",
            )
        )
    seconds = seconds_chart(columns)
    if seconds:
        out.append(
            figure(
                seconds,
                "seconds per configuration: build, check (and generated inputs); below, the "
                "programs checked and those that took an identical executable's verdict",
            )
        )
    return "".join(out)


def figure(chart, caption):
    return "<figure>%s<figcaption>%s</figcaption></figure>\n" % (chart, caption)
