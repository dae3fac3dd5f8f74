"""The tables of a metric compare: per program each side's value and the
change, by folder the totals and the geometric mean of the ratios, for two
sides or more (the first side is what the others are measured against)."""

import math
import string


def geometric_mean(ratios):
    return math.exp(sum(math.log(r) for r in ratios) / len(ratios)) if ratios else float("nan")


def percent(vx, vy):
    return "%+.1f" % (100.0 * (vy - vx) / vx) if vx else "-"


def identical_code(*sides):
    """The programs whose code hash is known and the same on every side."""
    common = set.intersection(*(set(s["programs"]) for s in sides))
    return {
        n
        for n in common
        if sides[0]["programs"][n].get("code_hash")
        and all(s["programs"][n].get("code_hash") == sides[0]["programs"][n].get("code_hash") for s in sides[1:])
    }


def metric_rows(sides, key, qualifies=None, same=()):
    """(program, folder, [value per side]) of the programs every side has a value for."""
    rows = []
    for name in sorted(set.intersection(*(set(s["programs"]) for s in sides))):
        entries = [s["programs"][name] for s in sides]
        values = [key(r) for r in entries]
        if None in values or name in same or (qualifies and not qualifies(*entries)):
            continue
        rows.append((name, entries[0].get("folder"), values))
    return rows


def by_folder(rows):
    groups = {}
    for name, folder, values in rows:
        groups.setdefault(folder or "?", []).append(values)
    return sorted(groups.items()) + [("all", [v for g in groups.values() for v in g])]


def change_of(values, i):
    """The geometric mean of side i's ratios to the first side, as a change in percent."""
    geo = geometric_mean([v[i] / v[0] for v in values if v[0] > 0 and v[i] > 0])
    return 100.0 * (geo - 1)


def metric_table(a, b, key, label, unit, qualifies=None, changed_only=False):
    """Per program the metric of both sides, the change and its percent, sorted
    by the largest change, with totals and geometric means by folder."""
    same = identical_code(a, b) if changed_only else set()
    rows = metric_rows([a, b], key, qualifies, same)
    rows.sort(key=lambda r: (-abs(r[2][1] - r[2][0]), r[0]))
    fmt = "%-40s %14s %14s %12s %8s"
    print(fmt % ("program", "A " + label, "B " + label, "change", "%"))
    for name, _, (vx, vy) in rows:
        print(fmt % (name, unit(vx), unit(vy), unit(vy - vx, True), percent(vx, vy)))
    print()
    print("%-14s %9s %14s %14s %12s %10s" % ("folder", "programs", "A total", "B total", "change", "geo mean"))
    for folder, items in by_folder(rows):
        tx, ty = sum(v[0] for v in items), sum(v[1] for v in items)
        print(
            "%-14s %9d %14s %14s %12s %+9.1f%%"
            % (folder, len(items), unit(tx), unit(ty), unit(ty - tx, True), change_of(items, 1))
        )
    if changed_only:
        print("%d programs with identical code on both sides left out" % len(same))
    return [(name, folder, vx, vy) for name, folder, (vx, vy) in rows]


def side_letters(n):
    return list(string.ascii_uppercase[:n]) if n <= 26 else ["S%d" % (i + 1) for i in range(n)]


def sides_table(sides, names, key, label, unit, qualifies=None, changed_only=False, legend=True):
    """metric_table for two sides or more: per program each side's value and,
    for every side after the first, its change in percent against the first,
    sorted by the largest change of any side; by folder each side's total and
    the geometric mean of its ratios to the first. `names` are the sides as
    given, shown with their letters unless `legend` is false."""
    if len(sides) == 2:
        return metric_table(sides[0], sides[1], key, label, unit, qualifies, changed_only)
    letters = side_letters(len(sides))
    for letter, name in zip(letters, names) if legend else []:
        print("%s: %s" % (letter, name))
    same = identical_code(*sides) if changed_only else set()
    rows = metric_rows(sides, key, qualifies, same)
    rows.sort(key=lambda r: (-max(abs(v - r[2][0]) for v in r[2][1:]), r[0]))
    head = ["%-40s %14s" % ("program", "A " + label)] + ["%14s %8s" % (x + " " + label, x + " %") for x in letters[1:]]
    print(" ".join(head))
    for name, _, values in rows:
        print(
            " ".join(
                ["%-40s %14s" % (name, unit(values[0]))]
                + ["%14s %8s" % (unit(v), percent(values[0], v)) for v in values[1:]]
            )
        )
    print()
    print(
        " ".join(
            ["%-14s %9s %14s" % ("folder", "programs", "A total")]
            + ["%14s %10s" % (x + " total", x + " geo mean") for x in letters[1:]]
        )
    )
    for folder, items in by_folder(rows):
        totals = [sum(v[i] for v in items) for i in range(len(sides))]
        print(
            " ".join(
                ["%-14s %9d %14s" % (folder, len(items), unit(totals[0]))]
                + ["%14s %+9.1f%%" % (unit(totals[i]), change_of(items, i)) for i in range(1, len(sides))]
            )
        )
    if changed_only:
        print("%d programs with identical code on every side left out" % len(same))
    return rows
