"""Inputs near a program's own cases, where a changed program may part from
the real one: an argument fewer or more, numbers at 0, 1, -1, 2, the int
limits and their neighbours, and empty or one-line input and files."""
import json
import re

NUMBERS = ["0", "1", "-1", "2", "2147483647", "2147483646", "-2147483648", "-2147483647", "2147483648",
           "-2147483649"]
NUMBER = re.compile(r"^[-+]?\d{1,20}$")
NUMBER_IN_TEXT = re.compile(r"[-+]?\d{1,20}")


def first_line(text):
    at = text.find("\n")
    return text if at < 0 else text[:at + 1]


def perturbed(runs, limit=600):
    """Inputs near the program's own cases: one argument fewer (each in turn)
    or more, numbers at 0, 1, -1, 2, the int limits and their neighbours and
    one from the case's own, empty and one-line standard input and files.
    Distinct, in that order of kinds, at most `limit`."""
    seen, out = set(), []
    plain = [r for r in runs if isinstance(r.get("input", ""), str)
             and all(isinstance(v, str) for v in (r.get("files_in") or {}).values())]

    def add(run):
        key = json.dumps([run["argv"], run.get("input", ""), run.get("files_in") or {}, run.get("dirs") or []],
                         sort_keys=True)
        if key not in seen:
            seen.add(key)
            out.append(run)

    def variant(r, **change):
        v = {"argv": list(r.get("argv") or []), "input": r.get("input", ""),
             "files_in": dict(r.get("files_in") or {}), "dirs": list(r.get("dirs") or [])}
        v.update(change)
        return v

    for r in plain:  # the cases themselves first: a free-form test may not have told
        add(variant(r))
    for r in plain:
        argv = r.get("argv") or []
        for k in range(1, len(argv)):
            add(variant(r, argv=argv[:k] + argv[k + 1:]))
        if len(argv) > 1:
            add(variant(r, argv=argv + [argv[-1]]))
        add(variant(r, argv=argv + ["1"]))
    for r in plain:
        argv = r.get("argv") or []
        for k in range(1, len(argv)):
            if NUMBER.match(argv[k]):
                n = int(argv[k])
                for value in NUMBERS + [str(n - 1), str(n + 1)]:
                    add(variant(r, argv=argv[:k] + [value] + argv[k + 1:]))
    for r in plain:
        text = r.get("input", "")
        if text:
            add(variant(r, input=""))
            add(variant(r, input=first_line(text)))
            for m in list(NUMBER_IN_TEXT.finditer(text))[:3]:
                n = int(m.group(0))
                for value in NUMBERS + [str(n - 1), str(n + 1)]:
                    add(variant(r, input=text[:m.start()] + value + text[m.end():]))
        for name, content in (r.get("files_in") or {}).items():
            add(variant(r, files_in=dict(r.get("files_in"), **{name: ""})))
            add(variant(r, files_in=dict(r.get("files_in"), **{name: first_line(content)})))
    return out[:limit]
