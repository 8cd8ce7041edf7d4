#!/usr/bin/env python3
"""Runs clang-tidy over the sources of a compile database that match a regex, on every core, and skips each source
that passed before with exactly the same input.

A source is the same when its command, the checks, clang-tidy's version and the contents of every file that it
includes are; clang-scan-deps, which comes with clang-tidy, lists those files in a few seconds. Only passes are kept,
as empty files named by that hash, so a source with findings is checked again each time.

Usage: tidy-cached.py DATABASE_FOLDER FILE_REGEX [CLANG-TIDY OPTION...]
The cache lives in $RANCH_TIDY_CACHE, else in ~/.cache/ranch-tidy beside ccache's; entries unused for a month go.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TIDY = "clang-tidy-19"
SCAN_DEPS = "clang-scan-deps-19"
KEEP_SECONDS = 30 * 24 * 3600
# Lines that clang-tidy prints for every file, findings or not.
NOISE = re.compile(r"^([0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|$)")


def cache_folder():
    base = os.environ.get("RANCH_TIDY_CACHE")
    if base:
        return Path(base)
    return Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "ranch-tidy"


def dependencies(entries, jobs):
    """Each source's included files, itself first, by its path. A source that cannot be scanned is left out."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "compile_commands.json").write_text(json.dumps(entries))
        scan = subprocess.run([SCAN_DEPS, "-compilation-database", f"{folder}/compile_commands.json", "-format",
                               "make", "-j", str(jobs)], capture_output=True, text=True)
    found = {}
    for rule in scan.stdout.replace("\\\n", " ").splitlines():
        _, _, files = rule.partition(": ")
        paths = [os.path.normpath(path) for path in re.split(r"(?<!\\)\s+", files.strip()) if path]
        if paths:
            found[paths[0]] = paths
    return found


class Hasher:
    """Paths count from the project's folder, so that every checkout of it shares the cache."""

    def __init__(self, common, root):
        self._common = common
        self._root = root
        self._files = {}

    def key(self, entry, paths):
        digest = hashlib.sha256(self._common)
        command = json.dumps([entry["directory"], entry.get("command"), entry.get("arguments")])
        digest.update(command.replace(self._root, "<root>").encode())
        for path in paths:
            digest.update(path.replace(self._root, "<root>").encode() + b"\0" + self._file(path) + b"\0")
        return digest.hexdigest()

    def _file(self, path):
        if path not in self._files:
            try:
                self._files[path] = hashlib.sha256(Path(path).read_bytes()).digest()
            except OSError:
                self._files[path] = b"missing"
        return self._files[path]


def check(database, options, source):
    run = subprocess.run([TIDY, "-quiet", "-p", database, *options, source], capture_output=True, text=True)
    findings = [line for line in (run.stdout + run.stderr).splitlines() if not NOISE.match(line)]
    return run.returncode, findings


def main():
    database, pattern, options = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3:]
    jobs = len(os.sched_getaffinity(0))
    entries, seen = [], set()
    for entry in json.loads(Path(database, "compile_commands.json").read_text()):
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if pattern.search(source) and source not in seen:
            seen.add(source)
            entries.append(dict(entry, file=source))

    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True, check=True).stdout
    root = Path(__file__).resolve().parent.parent
    hasher = Hasher(json.dumps([version, options]).encode() + root.joinpath(".clang-tidy").read_bytes(), str(root))
    included = dependencies(entries, jobs)
    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)

    to_check = []
    for entry in entries:
        paths = included.get(entry["file"])
        key = hasher.key(entry, paths) if paths else None
        if key and (cache / key).exists():
            (cache / key).touch()
        else:
            to_check.append((len(paths or ()), entry["file"], key))
    # The largest first, so that no long one is left running alone at the end.
    to_check.sort(reverse=True)

    status = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = {pool.submit(check, database, options, source): (source, key) for _, source, key in to_check}
        for run in concurrent.futures.as_completed(runs):
            source, key = runs[run]
            code, findings = run.result()
            if findings:
                print("\n".join(findings), flush=True)
            if code != 0:
                status = 1
            elif key:
                (cache / key).touch()

    now = time.time()
    for entry in cache.iterdir():
        if now - entry.stat().st_mtime > KEEP_SECONDS:
            entry.unlink(missing_ok=True)
    print(f"clang-tidy checked {len(to_check)} of {len(entries)} sources; the others passed before as they are.",
          file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
