#!/usr/bin/env python3
"""Runs quirlbax-cli and the two anagram programs of Debian, wordplay and an,
side by side on the same German word list and phrases, checks that Quirlbax
finds exactly the anagrams wordplay finds with the same options, adds the
engine's Google Benchmark figures for the standard list, and writes it all to
docs/performance.md. For the two long cases it also times the same search in
the main window (window_stall_bench --pace) against quirlbax-cli on all cores.

    bench/run-comparison.py [--build DIR] [--output FILE] [--repeat N]
                            [--peer-timeout SECONDS] [--max-load LOAD]
                            [--wait MINUTES] [--cases 1,4,...] [--skip-peers]

Needs a Release build (scripts/build.sh) and the packages of
scripts/install-deps.sh --bench. A full run takes about half an hour, most of
it spent by the two peers; it waits for a quiet machine first.
"""

import argparse
import dataclasses
import datetime
import json
import os
import platform
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORD_SOURCE = Path("/usr/share/dict/ngerman")
TIME = "/usr/bin/time"


@dataclasses.dataclass
class Case:
    title: str
    phrase: str
    quirlbax: list  # options of "quirlbax-cli search"
    wordplay: list  # options after the phrase, or None
    an: list  # options before the phrase, or None
    compare: str  # "anagrams", "words" (candidate lists) or "" (rules differ)
    long: bool = False  # one of the two cases the speed targets name


# The first two are the cases the targets are stated for. wordplay's rule for
# words without vowels is not Quirlbax's, so anagram sets are compared with
# wordplay -v and quirlbax-cli --no-vowels; the second case keeps wordplay's
# own rule (as it is usually run), and the third checks its anagrams with -v.
CASES = [
    Case("up to 3 words, words without vowels allowed", "ANAGRAMMGENERATORDEUTSCH",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "3"],
         ["-s", "-v", "-n3", "-m12", "-d3"], ["-l", "3", "-m", "3"], "anagrams", long=True),
    Case("up to 4 words", "EINTRACHTFRANKFURTFUSSBALL",
         ["--min", "3", "--max", "12", "--depth", "4"],
         ["-s", "-n3", "-m12", "-d4"], ["-l", "4", "-m", "3"], "", long=True),
    Case("up to 4 words, words without vowels allowed", "EINTRACHTFRANKFURTFUSSBALL",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "4"],
         ["-s", "-v", "-n3", "-m12", "-d4"], None, "anagrams"),
    Case("short phrase, 2 words", "TIERHAUSMEISTER",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "2"],
         ["-s", "-v", "-n3", "-m12", "-d2"], ["-l", "2", "-m", "3"], "anagrams"),
    Case("up to 5 words", "HAUSMEISTERTIERE",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "5"],
         ["-s", "-v", "-n3", "-m12", "-d5"], ["-l", "5", "-m", "3"], "anagrams"),
    Case("preset word HAUS, up to 4 words", "HAUSMEISTERTIERE",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "4", "--preset", "HAUS"],
         ["-s", "-v", "-n3", "-m12", "-d4", "-w", "HAUS"], ["-l", "4", "-m", "3", "-c", "HAUS"], "anagrams"),
    Case("long phrase, up to 3 words", "WEIHNACHTSMARKTBESUCHER",
         ["--no-vowels", "--min", "3", "--max", "12", "--depth", "3"],
         ["-s", "-v", "-n3", "-m12", "-d3"], ["-l", "3", "-m", "3"], "anagrams"),
    Case("candidate list", "EINTRACHTFRANKFURTFUSSBALL",
         ["--candidates", "--no-vowels", "--min", "3", "--max", "12"],
         ["-s", "-v", "-l", "-x", "-n3", "-m12"], ["-w", "-m", "3"], "words"),
]


@dataclasses.dataclass
class Measurement:
    seconds: float
    peak_kib: int
    output: Path
    stderr: str = ""
    timed_out: bool = False


def find_program(name):
    return shutil.which(name) or shutil.which(name, path="/usr/games")


def make_word_list(target):
    """wngerman as the peers can read it: upper case, umlauts and sharp s
    spelled out, words of A-Z only, each once, longest first."""
    words = set()
    for line in WORD_SOURCE.read_text(encoding="utf-8").splitlines():
        word = line.strip().upper()  # Python spells out ß as SS here
        for umlaut, spelled in (("Ä", "AE"), ("Ö", "OE"), ("Ü", "UE"), ("ẞ", "SS")):
            word = word.replace(umlaut, spelled)
        if re.fullmatch("[A-Z]+", word):
            words.add(word)
    ordered = sorted(sorted(words), key=len, reverse=True)
    target.write_text("\n".join(ordered) + "\n", encoding="ascii")
    return len(ordered)


def measure(command, output, timeout=None):
    """Wall time and peak memory of one run, its standard output kept in output."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as peak, open(output, "wb") as out:
        start = time.perf_counter()
        # In a session of its own, so that a stop reaches the program that
        # /usr/bin/time started too and it does not run on beside the next case.
        child = subprocess.Popen([TIME, "-f", "%M", "-o", peak.name] + command, stdout=out,
                                 stderr=subprocess.PIPE, start_new_session=True)
        try:
            _, stderr = child.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.communicate()
            return Measurement(time.perf_counter() - start, 0, output, timed_out=True)
        seconds = time.perf_counter() - start
        if child.returncode != 0:
            sys.exit(f"failed ({child.returncode}): {' '.join(command)}\n{stderr.decode(errors='replace')}")
        lines = peak.read().split()
        return Measurement(seconds, int(lines[-1]) if lines else 0, output,
                           stderr.decode("utf-8", errors="replace"))


def statistics_of(stderr):
    """The --stats block of quirlbax-cli as label -> value."""
    figures = {}
    for line in stderr.splitlines():
        label, _, value = line.partition(": ")
        figures[label] = value
    return figures


def line_set(path):
    """Each line as its words in sorted order: the same anagram in any word order."""
    with open(path, encoding="utf-8") as lines:
        return {" ".join(sorted(line.split())) for line in lines if line.strip()}


def word_set(path):
    with open(path, encoding="utf-8") as text:
        return set(text.read().split())


def median_run(command, output, repeat):
    runs = [measure(command, output) for _ in range(repeat)]
    runs.sort(key=lambda m: m.seconds)
    return runs[len(runs) // 2]


def window_arguments(options):
    """The options of "quirlbax-cli search" as window_stall_bench --pace takes
    them, or None when the window bench cannot set one of them."""
    arguments = []
    given = iter(options)
    for option in given:
        if option == "--no-vowels":
            arguments.append(option)
        elif option in ("--min", "--max", "--depth"):
            arguments += [option, next(given)]
        else:
            return None
    return arguments


@dataclasses.dataclass
class WindowRun:
    seconds: float  # from the click on "&Start" to the last line shown
    lines: int
    longest_stall_ms: float
    peak_kib: int


def window_pace(case, tools, words, work, repeat):
    """The median by time of repeat window runs, each a process of its own,
    and the median wall time of quirlbax-cli with its default thread count
    (one per core, as the window uses at full speed) writing to /dev/null."""
    arguments = window_arguments(case.quirlbax)
    if arguments is None or not tools["window"]:
        return None
    cli = [tools["quirlbax"], "search", "--wordlist", str(words), "--stats"] + case.quirlbax + [case.phrase]
    cli_run = median_run(cli, Path(os.devnull), repeat)
    command = [tools["window"], "--pace", "--wordlist", str(words), "--phrase", case.phrase] + arguments
    runs = []
    for _ in range(repeat):
        shown = measure(command, work / "window.txt")
        values = {}
        for line in shown.output.read_text(encoding="utf-8").splitlines():
            label, _, value = line.rpartition(" ")
            values[label] = value
        runs.append(WindowRun(float(values["seconds"]), int(values["lines"]), float(values["longest stall ms"]),
                              shown.peak_kib))
    runs.sort(key=lambda run: run.seconds)
    window = runs[len(runs) // 2]
    print(f"   window {window.seconds:.3f} s, quirlbax-cli on all cores {cli_run.seconds:.3f} s", flush=True)
    return {"cli": cli_run, "cli_results": statistics_of(cli_run.stderr).get("Anzahl Anagramme"),
            "window": window, "window_lines": {run.lines for run in runs}}


def run_case(case, tools, words, work, repeat, peer_timeout):
    print(f"== {case.phrase}: {case.title}", flush=True)
    result = {"case": case, "load": os.getloadavg()[0]}
    base = [tools["quirlbax"], "search", "--wordlist", str(words), "--stats"] + case.quirlbax + [case.phrase]
    one = median_run(base[:2] + ["--threads", "1"] + base[2:], work / "quirlbax-1.txt", repeat)
    result["quirlbax"] = one
    result["figures"] = statistics_of(one.stderr)
    if tools["cores"] > 1:
        two = median_run(base[:2] + ["--threads", "2"] + base[2:], work / "quirlbax-2.txt", repeat)
        result["quirlbax2"] = two
        same = (work / "quirlbax-1.txt").read_bytes() == (work / "quirlbax-2.txt").read_bytes()
        result["threads_agree"] = same and statistics_of(two.stderr).get(
            "Untersuchte Wortkombinationen") == result["figures"].get("Untersuchte Wortkombinationen")
    print(f"   quirlbax {one.seconds:.3f} s", flush=True)
    if case.long:
        result["pace"] = window_pace(case, tools, words, work, repeat)
    if case.wordplay is not None and tools["wordplay"]:
        command = [tools["wordplay"], case.phrase] + case.wordplay + ["-f", str(words)]
        peer = measure(command, work / "wordplay.txt", peer_timeout)
        result["wordplay"] = peer
        print(f"   wordplay {peer.seconds:.1f} s{' (stopped)' if peer.timed_out else ''}", flush=True)
        if case.compare and not peer.timed_out:
            read = line_set if case.compare == "anagrams" else word_set
            ours, theirs = read(work / "quirlbax-1.txt"), read(work / "wordplay.txt")
            result["same_set"] = ours == theirs
            result["peer_lines"] = len(theirs)
            result["difference"] = (len(ours - theirs), len(theirs - ours))
        elif not peer.timed_out:
            result["peer_lines"] = len(line_set(work / "wordplay.txt"))
    if case.an is not None and tools["an"]:
        command = [tools["an"]] + case.an + ["-d", str(words), case.phrase]
        peer = measure(command, work / "an.txt", peer_timeout)
        result["an"] = peer
        result["an_lines"] = None if peer.timed_out else sum(1 for _ in open(work / "an.txt", encoding="utf-8"))
        print(f"   an {peer.seconds:.1f} s{' (stopped)' if peer.timed_out else ''}", flush=True)
    return result


def google_benchmark(binary, pattern):
    """Median real time in milliseconds of each benchmark matching pattern."""
    if not binary.exists():
        return {}
    done = subprocess.run([str(binary), f"--benchmark_filter={pattern}", "--benchmark_format=json",
                           "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                          capture_output=True, text=True, check=True)
    medians = {}
    for entry in json.loads(done.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
            medians[entry["run_name"]] = (entry["real_time"] * factor, entry)
    return medians


def wait_for_quiet(max_load, minutes):
    deadline = time.time() + minutes * 60
    while os.getloadavg()[0] > max_load and time.time() < deadline:
        print(f"load {os.getloadavg()[0]:.2f} above {max_load}: waiting", flush=True)
        time.sleep(30)
    return os.getloadavg()


def machine():
    model = "unknown processor"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            model = line.split(":", 1)[1].strip()
            break
    memory = 0
    for line in Path("/proc/meminfo").read_text().splitlines():
        if line.startswith("MemTotal:"):
            memory = int(line.split()[1]) // (1024 * 1024)
    return f"{model}, {os.cpu_count()} cores, {memory} GiB, {platform.system()} {platform.release()}"


def package_version(name):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else "not installed"


# ---- the report ----

def seconds(m):
    if m is None:
        return "–"
    return f"> {m.seconds:.0f}" if m.timed_out else (f"{m.seconds:.2f}" if m.seconds < 10 else f"{m.seconds:.1f}")


def mib(m):
    return "–" if m is None or m.timed_out else f"{m.peak_kib / 1024:.1f}"


def ratio(peer, ours):
    if peer is None:
        return "–"
    sign = "> " if peer.timed_out else ""
    return f"{sign}{peer.seconds / ours.seconds:.1f}×"


def number(value):
    text = str(value) if value is not None else ""
    return f"{int(text):,}" if text.isdigit() else "–"


def combinations(r):
    value = r["figures"].get("Untersuchte Wortkombinationen", "")
    return int(value) if value.isdigit() else 0


def report(results, benchmarks, context, targets):
    lines = []
    add = lines.append
    add("# Performance")
    add("")
    add("How fast Quirlbax finds anagrams, measured against the two anagram programs of")
    add("Debian, `wordplay` and `an`, on the same word list and phrases, in one run of")
    add("`bench/run-comparison.py` (this file is its output; run it again to reproduce")
    add("the figures on another machine):")
    add("")
    add("    scripts/install-deps.sh --bench && scripts/build.sh && bench/run-comparison.py")
    add("")
    add("## Set-up")
    add("")
    add(f"- Measured {context['date']} on {context['machine']}.")
    add(f"- Load average (1, 5, 15 minutes) at the start {context['load_before']}, at the end "
        f"{context['load_after']}; the 1-minute load was at most {context['load_peak']:.2f} when a case began.")
    add(f"- Quirlbax {context['commit']}, Release build; wordplay {context['wordplay']}, an {context['an']}.")
    add(f"- Word list: `wngerman` ({WORD_SOURCE}) in upper case, umlauts and ß spelled out, words of")
    add(f"  A–Z only, each once, longest first: {context['words']:,} words, given to all three programs")
    add("  as a plain list (Quirlbax with `--wordlist`).")
    add(f"- Quirlbax times are the median of {context['repeat']} runs, the peers' of one. Wall time")
    add("  is the whole command, loading the word list included; peak memory is the")
    add("  largest resident size. Peers that run longer than "
        f"{context['peer_timeout']} s are stopped and shown as \"> time\".")
    add("- \"Combinations\" is Quirlbax's count of examined word combinations (\"Untersuchte")
    add("  Wortkombinationen\"); the peers do not report one.")
    add("")
    add("## Anagram searches")
    add("")
    add("Times in seconds; the ratios are the peer's time divided by Quirlbax's on one thread.")
    add("")
    add("| Phrase | Search | Quirlbax, 1 thread | 2 threads | Speed-up | wordplay | an | wordplay ÷ Quirlbax | an ÷ Quirlbax |")
    add("|---|---|---:|---:|---:|---:|---:|---:|---:|")
    for r in results:
        one, two = r["quirlbax"], r.get("quirlbax2")
        speedup = f"{one.seconds / two.seconds:.2f}×" if two else "–"
        add(f"| {r['case'].phrase} | {r['case'].title} | {seconds(one)} | {seconds(two)} | {speedup} | "
            f"{seconds(r.get('wordplay'))} | {seconds(r.get('an'))} | {ratio(r.get('wordplay'), one)} | "
            f"{ratio(r.get('an'), one)} |")
    add("")
    add("| Phrase | Search | Results (Quirlbax / wordplay / an) | Same as wordplay | Combinations | Combinations per second (1 thread) | ns per combination | Peak memory MiB (Quirlbax / wordplay / an) |")
    add("|---|---|---:|---|---:|---:|---:|---:|")
    for r in results:
        one = r["quirlbax"]
        figures = r["figures"]
        ours = figures.get("Anzahl Anagramme") if r["case"].compare != "words" else figures.get("Anzahl Kandidaten")
        count = combinations(r)
        rate = f"{count / one.seconds:,.0f}" if count else "–"
        # Only where the search, not the reading of the list, takes the time.
        per = f"{one.seconds * 1e9 / count:.2f}" if count >= 10**8 else "–"
        if "same_set" in r:
            same = "yes" if r["same_set"] else f"**no** ({r['difference'][0]} only ours, {r['difference'][1]} only wordplay's)"
        else:
            same = "not compared (vowel rules differ)" if r.get("wordplay") else "–"
        add(f"| {r['case'].phrase} | {r['case'].title} | {number(ours)} / {number(r.get('peer_lines'))} / "
            f"{number(r.get('an_lines'))} | {same} | "
            f"{count:,} | {rate} | {per} | {mib(one)} / {mib(r.get('wordplay'))} / {mib(r.get('an'))} |")
    add("")
    add("Reading the word list takes Quirlbax about 50 ms on one thread, so short")
    add("searches gain nothing from a second one; the ns per combination are given")
    add("where the search itself takes the time.")
    add("")
    add("Every search gave the same result lines, in the same order, and the same")
    add("counters on one thread and on two." if all(r.get("threads_agree", True) for r in results)
        else "**A search on two threads did not give the same lines and counters as on one.**")
    add("")
    add("`an` has no largest word length and counts its results differently, so its")
    add("numbers of results are not expected to match. Its `-c HAUS` only approximates")
    add("a preset word.")
    add("")
    add("## Standard list")
    add("")
    add("The standard list `wordlist.dat` the build produces, measured with Google")
    add("Benchmark (median of 5 repetitions; `wordlist_load_bench` and `engine_bench`")
    add("of the same build):")
    add("")
    add("| Step | Time (ms) | Note |")
    add("|---|---:|---|")
    for name, note in (("BM_LoadStandardList", "read wordlist.dat and adopt its entries"),
                       ("BM_CandidateScanStandardList", "every entry unscrambled and tested; all are candidates"),
                       ("BM_CandidateScan", "EINTRACHTFRANKFURTFUSSBALL over the benchmark list")):
        if name in benchmarks:
            add(f"| {name} | {benchmarks[name][0]:.1f} | {note} |")
        else:
            add(f"| {name} | – | not built |")
    add("")
    add("## Targets")
    add("")
    for line in targets:
        add(f"- {line}")
    add("")
    add("## The window")
    add("")
    paced = [r for r in results if r.get("pace")]
    if paced:
        add("The same full-anagram search shown in the real main window (offscreen, \"Laufzeit")
        add("optimieren\" on, so on all cores) and run by `quirlbax-cli` with its default")
        add("thread count, one per core, writing to /dev/null. The window's time runs from")
        add("the click on \"Start\" until it shows the last result line")
        add(f"(`window_stall_bench --pace`); the command's is its wall time. Medians of {context['repeat']} runs each.")
        add("")
        add("| Phrase | quirlbax-cli, all cores (s) | Window (s) | Window ÷ quirlbax-cli | Same number of results |")
        add("|---|---:|---:|---:|---|")
        for r in paced:
            pace = r["pace"]
            cli, window = pace["cli"], pace["window"]
            expected = pace["cli_results"]
            if len(pace["window_lines"]) != 1:
                same = "**no** (the window's runs differ: " + ", ".join(f"{n:,}" for n in sorted(pace["window_lines"])) + ")"
            elif expected is not None and expected.isdigit() and int(expected) == window.lines:
                same = f"yes ({window.lines:,})"
            else:
                same = f"**no** (window {window.lines:,}, quirlbax-cli {number(expected)})"
            add(f"| {r['case'].phrase} | {cli.seconds:.2f} | {window.seconds:.2f} | "
                f"{window.seconds / cli.seconds:.2f}× | {same} |")
        add("")
    if context["window"] or not paced:
        add(context["window"] or "Not measured in this run: `window_stall_bench` was not built, or no long "
                                 "case was chosen.")
        add("")
    return "\n".join(lines)


def judge(results, benchmarks):
    lines = []
    longs = [r for r in results if r["case"].long]
    for r in longs:
        one, two = r["quirlbax"], r.get("quirlbax2")
        phrase = r["case"].phrase
        if r.get("wordplay"):
            factor = r["wordplay"].seconds / one.seconds
            lines.append(f"{'met' if factor >= 10 else 'NOT met'}: at least 10× faster than wordplay on {phrase} "
                         f"({factor:.1f}×, one thread).")
        if two:
            lines.append(f"{'met' if one.seconds / two.seconds >= 1.7 else 'NOT met'}: two threads at least 1.7× "
                         f"as fast as one on {phrase} ({one.seconds / two.seconds:.2f}×).")
        count = combinations(r)
        if count:
            per = one.seconds * 1e9 / count
            lines.append(f"{'met' if per <= 5 else 'NOT met'}: at most 5 ns per examined combination on {phrase} "
                         f"({per:.2f} ns, one thread, whole command).")
        if r.get("pace"):
            factor = r["pace"]["window"].seconds / r["pace"]["cli"].seconds
            lines.append(f"{'met' if factor <= 1.2 else 'NOT met'}: the window at most 20 % slower than "
                         f"quirlbax-cli on {phrase} ({factor:.2f}×).")
    slower = [r["case"].phrase + " (" + r["case"].title + ")" for r in results
              if r.get("an") and not r["an"].timed_out and r["an"].seconds <= r["quirlbax"].seconds]
    with_an = [r for r in results if r.get("an")]
    if with_an:
        lines.append(("met: faster than an on every case." if not slower
                      else "NOT met: an is as fast or faster on " + ", ".join(slower) + "."))
    compared = [r for r in results if "same_set" in r]
    if compared:
        wrong = [r["case"].phrase for r in compared if not r["same_set"]]
        lines.append(("met" if not wrong else "NOT met") + f": the same anagrams as wordplay on all {len(compared)}"
                     " compared cases" + ("." if not wrong else " (differs on " + ", ".join(wrong) + ")."))
    for name, limit, what in (("BM_LoadStandardList", 150, "standard list loads in under 150 ms"),
                              ("BM_CandidateScanStandardList", 40, "a candidate scan of the whole standard list "
                                                                   "takes under 40 ms")):
        if name in benchmarks:
            value = benchmarks[name][0]
            lines.append(f"{'met' if value < limit else 'NOT met'}: {what} ({value:.1f} ms).")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.environ.get("QUIRLBAX_BUILD_DIR", "build"),
                        help="build folder holding bin/ (default: build)")
    parser.add_argument("--output", default=str(ROOT / "docs" / "performance.md"))
    parser.add_argument("--repeat", type=int, default=3, help="runs of each Quirlbax search (median)")
    parser.add_argument("--peer-timeout", type=int, default=900, help="seconds before a peer is stopped")
    parser.add_argument("--max-load", type=float, default=1.2, help="wait until the 1-minute load is below this")
    parser.add_argument("--wait", type=float, default=20, help="minutes to wait for that at most")
    parser.add_argument("--window-note", default="", help="text for the section on the window")
    parser.add_argument("--cases", default="", help="run only these cases, by number (1,4,...)")
    parser.add_argument("--skip-peers", action="store_true", help="leave out wordplay and an")
    args = parser.parse_args()

    build = (ROOT / args.build) if not Path(args.build).is_absolute() else Path(args.build)
    bin_dir = build / "bin"
    window = bin_dir / "window_stall_bench"
    tools = {"quirlbax": str(bin_dir / "quirlbax-cli"), "window": str(window) if window.exists() else None,
             "wordplay": None if args.skip_peers else find_program("wordplay"),
             "an": None if args.skip_peers else find_program("an"), "cores": os.cpu_count() or 1}
    if not Path(tools["quirlbax"]).exists():
        sys.exit(f"{tools['quirlbax']} is missing: build first (scripts/build.sh)")
    if not Path(TIME).exists():
        sys.exit(f"{TIME} is missing: scripts/install-deps.sh --bench")

    work = build / "bench"
    work.mkdir(parents=True, exist_ok=True)
    words = work / "ngerman-az.txt"
    count = make_word_list(words)
    load_before = wait_for_quiet(args.max_load, args.wait)

    chosen = [CASES[int(n) - 1] for n in args.cases.split(",")] if args.cases else CASES
    results = [run_case(case, tools, words, work, args.repeat, args.peer_timeout) for case in chosen]
    benchmarks = {}
    benchmarks.update(google_benchmark(bin_dir / "wordlist_load_bench", "BM_LoadStandardList"))
    benchmarks.update(google_benchmark(bin_dir / "engine_bench", "BM_CandidateScan"))
    load_after = os.getloadavg()

    commit = subprocess.run(["git", "-C", str(ROOT), "describe", "--always", "--dirty"],
                            capture_output=True, text=True).stdout.strip()
    context = {
        "date": datetime.date.today().isoformat(),
        "machine": machine(),
        "load_before": ", ".join(f"{x:.2f}" for x in load_before),
        "load_after": ", ".join(f"{x:.2f}" for x in load_after),
        "load_peak": max(r["load"] for r in results),
        "commit": commit or "(no git)",
        "wordplay": package_version("wordplay"),
        "an": package_version("an"),
        "words": count,
        "repeat": args.repeat,
        "peer_timeout": args.peer_timeout,
        "window": args.window_note,
    }
    text = report(results, benchmarks, context, judge(results, benchmarks))
    Path(args.output).write_text(text, encoding="utf-8")
    print(f"written to {args.output}")


if __name__ == "__main__":
    main()
