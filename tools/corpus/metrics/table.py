"""The one table of what the tool measures of a program: its name on the
command line (compare --metric), its key in a report entry, its name in
lit's results and in an LNT report, its unit, how a value is written in a
table and on a chart, how it is collected, and how many sides a compare of
it takes. compare, report, the formats and the page read it."""
import dataclasses


def integer(v, sign=False):
    return ("%+d" if sign else "%d") % v


def seconds3(v, sign=False):
    return ("%+.3f" if sign else "%.3f") % v


def seconds4(v, sign=False):
    return ("%+.4f" if sign else "%.4f") % v


def size_text(v):
    return "%d B" % round(v) if v < 10240 else "%.1f KiB" % (v / 1024.0)


def seconds_text(v):
    return "%.0f ms" % (1000 * v) if v < 1 else "%.2f s" % v


def count_text(v):
    for limit, unit in ((1e9, "G"), (1e6, "M"), (1e3, "k")):
        if v >= limit:
            return "%.1f %s" % (v / limit, unit)
    return "%d" % round(v)


def exec_time(r):
    """The run time of a program's cases: the sum of their runs' times, else the entry's whole time."""
    times = [c.get("seconds") for c in r.get("cases", [])]
    if times and None not in times:
        return round(sum(times), 6)
    return r.get("seconds")


@dataclasses.dataclass(frozen=True)
class Metric:
    name: str  # as compare --metric names it (None: not compared)
    key: str  # the report entry's key
    lit: str  # the name in lit's results JSON (None: not there)
    lnt: str  # the field of an LNT report's test (None: not there)
    unit: str
    collected: str  # how a value is had: "recorded" (the executables and the build's log),
    #                           "timed" (the cases run again), "counted" (callgrind), "hashed"
    sides: str  # how many sides a compare takes: "many" or "two"
    label: str = ""  # a text table's column label
    title: str = ""  # a chart's title (empty: not charted)
    text: object = None  # a value in a text table: text(value, sign=False)
    chart_text: object = None  # a value on a chart

    def value(self, entry):
        """The metric of a report entry."""
        return exec_time(entry) if self.key == "exec_time" else entry.get(self.key)


# In the order lit's results and LNT's reports list them.
METRICS = [
    Metric(
        "compile_time",
        "compile_time",
        "compile_time",
        "compile_time",
        "seconds",
        "recorded",
        "many",
        "compile time",
        "compile time",
        seconds3,
        seconds_text,
    ),
    Metric(
        "link_time",
        "link_time",
        "link_time",
        None,
        "seconds",
        "recorded",
        "many",
        "link time",
        "link time",
        seconds3,
        seconds_text,
    ),
    Metric(
        "time",
        "exec_time",
        "exec_time",
        "execution_time",
        "seconds",
        "timed",
        "two",
        "seconds",
        "",
        seconds4,
        seconds_text,
    ),
    Metric(None, "size", "size", None, "bytes", "recorded", "many", "bytes", "", integer, size_text),
    Metric(
        "size",
        "text_size",
        "size..text",
        "code_size",
        "bytes",
        "recorded",
        "many",
        "text",
        "code size (.text)",
        integer,
        size_text,
    ),
    Metric(None, "code_hash", "hash", "hash", "md5", "hashed", "two"),
    Metric(
        "instructions",
        "instructions",
        "instructions",
        "instructions",
        "instructions",
        "counted",
        "many",
        "instrs",
        "own instructions",
        integer,
        count_text,
    ),
    Metric(
        None,
        "instructions_total",
        "instructions_total",
        "instructions_total",
        "instructions",
        "counted",
        "many",
        "instrs",
        "",
        integer,
        count_text,
    ),
]


def compared():
    """The metrics compare --metric takes, by name."""
    return {m.name: m for m in METRICS if m.name}


def charted():
    """The metrics the page charts: the code size first."""
    return sorted((m for m in METRICS if m.title), key=lambda m: m.key != "text_size")
