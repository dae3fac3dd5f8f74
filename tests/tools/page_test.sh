#!/usr/bin/env bash
# Checks the matrix's page in a real browser: a matrix of a few programs at
# -O0 and -O2 with the stand-in miscompiling compiler (miscompiling_cxx)
# writes index.html, which headless Chromium renders from disk with one grid
# cell per family and configuration, the failing cell marked in text and
# linked to the failure's entry (its case, its bytes, the commands to run
# next), and a screenshot that is a picture of the page, not a blank one.
# The page fetches nothing. Then the fields a matrix may add (drawn option
# sets, bisect findings, generated inputs that differ) on the page, and
# report --html and compare --html writing pages of their own.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
needs chromium "no Chromium installed (Debian package chromium)"
scratch_folder
programs='^(arg_count_report|count_one_to_n|two_function_outputs)$'
out=$scratch/matrix
# chromium_run <page> <option>...: headless, offline, in a profile of its own.
chromium_run() {
    local page=$1
    shift
    rm -rf "$scratch/profile" && mkdir "$scratch/profile"
    timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$scratch/profile" "$@" "file://$page" 2>> "$scratch/chromium.log"
}

python3 "$tools/corpus.py" --tests "$build" -j 2 matrix --cxx "$here/miscompiling_cxx" --options '-O0;-O2' \
    --only "$programs" -o "$out" > "$scratch/log" 2>&1
expect "the matrix with a planted miscompile fails" 1 $?
[ -f "$out/index.html" ] || { echo "FAIL: no $out/index.html"; cat "$scratch/log"; exit 1; }

chromium_run "$out/index.html" --dump-dom > "$scratch/dom.html"
expect "Chromium renders the page" 0 $?
python3 - "$out" "$scratch/dom.html" <<'PY' || failed=1
import html.parser, json, os, re, sys
out, dom = sys.argv[1], open(sys.argv[2]).read()
source = open(os.path.join(out, "index.html")).read()
assert not re.search(r"<(link|img|iframe|script)\b[^>]*\b(src|href)=|url\(|@import|https?://", source), \
    "the page refers to something outside itself"

class Cells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.cells, self.ids, self.cell = [], set(), None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if a.get("id"):
            self.ids.add(a["id"])
        if tag == "td" and "cell" in (a.get("class") or "").split():
            self.cell = dict(a, text="", links=[])
            self.cells.append(self.cell)
        elif tag == "a" and self.cell is not None:
            self.cell["links"].append(a.get("href"))
    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None:
            self.cell["text"] += data

p = Cells()
p.feed(dom)
reports = [json.load(open(os.path.join(out, c, "report.json")))["programs"] for c in ("O0", "O2")]
families = {r["family"] for r in reports[0].values()}
assert len(families) == 3, families
got = {(c["data-family"], c["data-config"]) for c in p.cells}
assert len(p.cells) == 6 and got == {(f, c) for f in families for c in ("O0", "O2")}, got
bad = [c for c in p.cells if "fail" in c["class"].split()]
assert [(c["data-family"], c["data-config"]) for c in bad] == [("fixed_output", "O2")], bad
assert "FAILED" in bad[0]["text"] and bad[0]["links"] == ["#fail-two_function_outputs"], bad[0]
assert all("passed" in c["text"] for c in p.cells if c not in bad)
assert "fail-two_function_outputs" in p.ids
entry = dom[dom.index('id="fail-two_function_outputs"'):]
for wanted in ("two_function_outputs '21'", "stdout differs at byte 57", "2nd function",
               "repro two_function_outputs --bin %s/O2/bin" % out, "bisect two_function_outputs --good"):
    assert wanted in entry, wanted
print("ok: the rendered page has a cell per family and configuration, the failing one marked and linked")
PY

chromium_run "$out/index.html" --screenshot="$scratch/page.png" --window-size=1000,1300 > /dev/null
python3 - "$scratch/page.png" <<'PY' || failed=1
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat = 8, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IHDR":
        width, height, depth, ctype = struct.unpack(">IIBB", data[pos + 8:pos + 18])
    elif kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
assert depth == 8 and ctype in (2, 6), (depth, ctype)
bpp = 3 if ctype == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
prev, colours, ink = bytearray(stride), set(), 0
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride) if kind else ():
        a, b = line[i - bpp] if i >= bpp else 0, prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        else:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    pixels = [bytes(line[x:x + 3]) for x in range(0, stride, bpp)]
    colours.update(pixels)
    ink += sum(1 for px in pixels if px != b"\xff\xff\xff")
    prev = line
share = ink / float(width * height)
# The failing cell's background, #f6c9c6, and the passing ones', #dcefd9.
assert len(colours) >= 50 and share >= 0.05, (len(colours), share)
assert b"\xf6\xc9\xc6" in colours and b"\xdc\xef\xd9" in colours, "no failing or passing cell in the picture"
print("ok: the screenshot is the page: %dx%d, %d colours, %.0f%% not white" % (width, height, len(colours),
                                                                            100 * share))
PY

# What a matrix may record besides: drawn option sets, a bisect's finding,
# an input that differs from the reference's run.
python3 - "$out" <<'PY' || failed=1
import json, os, sys
out = sys.argv[1]
summary = json.load(open(os.path.join(out, "matrix.json")))
summary["random_options"] = {"count": 1, "seed": 7, "redraws": 2}
summary["fuzz"] = {"inputs": 5, "seed": 1, "reference": "/checker/bin"}
summary["configs"][1].update(drawn=True, bisect={"two_function_outputs": {
    "finding": "the flag -fplanted-change", "folder": out + "/O2/bisect-two_function_outputs",
    "command": "tools/corpus.py bisect two_function_outputs --good 'g++ -O2' --bad 'g++ -O2 -fplanted-change'"}})
json.dump(summary, open(os.path.join(out, "matrix.json"), "w"))
path = os.path.join(out, "O2", "report.json")
rep = json.load(open(path))
rep["programs"]["count_one_to_n"]["fuzz"] = {"inputs": 5, "differs": [
    {"n": 3, "input": "count_one_to_n '12'", "difference": "stdout differs at byte 4", "repro": out + "/O2/fuzz/x-3"}]}
json.dump(rep, open(path, "w"))
PY
(cd "$tools" && python3 -c 'import sys; from corpus.page.page import write_matrix_page; write_matrix_page(sys.argv[1])' "$out") 2> "$scratch/log"
has "the drawn option sets" "$out/index.html" "<td>drawn</td>"
has "the bisect's finding" "$out/index.html" "bisect in O2: the flag -fplanted-change"
has "the bisect's command" "$out/index.html" "--bad &#x27;g++ -O2 -fplanted-change&#x27;"
has "the generated input that differs" "$out/index.html" 'id="differ-count_one_to_n"'
has "its repro" "$out/index.html" "$out/O2/fuzz/x-3/run.sh"

corpus() { python3 "$tools/corpus.py" --tests "$build" -j 2 --only '^two_function_outputs$' "$@"; }
corpus report "$out/O2" -o "$scratch/O2.json" --html "$scratch/report.html" > "$scratch/log" 2>&1
expect "report --html of the miscompiled build" 1 $?
has "report --html writes a page with the failure" "$scratch/report.html" 'id="fail-two_function_outputs"'
corpus compare "$out/O0" "$scratch/O2.json" --html "$scratch/compare.html" > "$scratch/log" 2>&1
expect "compare --html of -O0 against the report of -O2" 1 $?
has "compare --html prints the difference" "$scratch/log" "DIFFERS two_function_outputs: fails on the second side only"
if [ "$(grep -o 'class="cell [a-z]*"' "$scratch/compare.html" | tr '\n' ' ')" = 'class="cell pass" class="cell fail" ' ]; then
    echo "ok: compare --html has a column per side"
else
    echo "FAIL: compare --html's cells:"; grep -o 'class="cell [a-z]*"' "$scratch/compare.html"; failed=1
fi
exit $failed
