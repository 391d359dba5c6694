#!/usr/bin/env python3
"""Measures the ranking of results on German phrases it was not tuned on.

For each phrase: how many of the 10 best-ranked results (quirlbax-cli search
--best 10) consist only of words among the 30,000 most frequent of the rank
file, against the first 10 results in list order. Prints a Markdown table,
and with --show the ten best lines of each phrase.

    scripts/ranking-quality.py [--cli build/bin/quirlbax-cli] [--show]
"""

import argparse
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
RANK_FILE = ROOT / "data" / "frequency" / "wordranks.txt"
COMMON = 30000
LIMIT = 100000  # results per phrase: the first ones in list order
TIME_LIMIT = 60  # seconds; a run stopped then keeps what it found

# Names, sayings, places, short and long. None of them was used for tuning.
PHRASES = [
    "Angela Merkel", "Gerhard Schröder", "Helene Fischer", "Markus Söder", "Dieter Bohlen",
    "Theodor Fontane", "Bertolt Brecht", "Friedrich Schiller", "Heinrich Heine", "Ludwig Beethoven",
    "Franz Beckenbauer",
    "Lügen haben kurze Beine", "Aller Anfang ist schwer", "Übung macht den Meister", "Ende gut alles gut",
    "Morgenstund hat Gold im Mund", "Wer rastet der rostet",
    "Heidelberg", "Oktoberfest", "Düsseldorf", "Bodensee", "Kölner Dom", "Brandenburger Tor",
    "Neuschwanstein", "Rheinland",
    "Weihnachtsmann", "Osterhase", "Kaffeeklatsch", "Geburtstag", "Sauerkraut", "Bundestag",
    "Kartoffelsalat", "Hochzeitstag",
]


def common_words():
    words = []
    for line in RANK_FILE.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            words.append(line)
            if len(words) == COMMON:
                break
    return set(words)


def depth_for(phrase):
    # Up to three words for short phrases, four for long ones: fewer find
    # next to nothing in long phrases; the result limit keeps runs short.
    return 3 if len(phrase.replace(" ", "")) <= 10 else 4


def search(cli, phrase, *extra):
    command = [cli, "search", "--depth", str(depth_for(phrase)), "--limit", str(LIMIT), "--threads", "1",
               *extra, phrase]
    try:
        output = subprocess.run(command, capture_output=True, text=True, timeout=TIME_LIMIT).stdout
    except subprocess.TimeoutExpired as stopped:
        output = (stopped.stdout or b"").decode("utf-8")
    return [line for line in output.splitlines() if line]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", default=str(ROOT / "build" / "bin" / "quirlbax-cli"))
    parser.add_argument("--show", action="store_true", help="print the ten best lines of every phrase")
    args = parser.parse_args()
    common = common_words()
    is_common = lambda line: all(word in common for word in line.split())

    print("| Phrase | Depth | Results | Ranked top 10 | First 10 in list order |")
    print("|---|---|---|---|---|")
    total_ranked = total_listed = 0
    shown = []
    for phrase in PHRASES:
        listed = search(args.cli, phrase)
        best = search(args.cli, phrase, "--best", "10")
        ranked = sum(map(is_common, best))
        first = sum(map(is_common, listed[:10]))
        total_ranked += ranked
        total_listed += first
        print(f"| {phrase} | {depth_for(phrase)} | {len(listed)} | {ranked} | {first} |")
        shown.append((phrase, best))
    print(f"| **All {len(PHRASES)}** | | | **{total_ranked}** | **{total_listed}** |")
    if args.show:
        for phrase, best in shown:
            print(f"\n{phrase}: " + " · ".join(best))


if __name__ == "__main__":
    main()
