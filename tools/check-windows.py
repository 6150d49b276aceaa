#!/usr/bin/env python3
"""Compiles every source file of the Windows build for x86_64-w64-mingw32 in
syntax-only mode, with MinGW-w64's cross compiler and the host's Qt headers.

Usage: tools/check-windows.py BUILD_DIR

The flags of each file come from the host build's compile_commands.json; the
build also writes windows-check.json with the Windows defines and the sources
that only one platform builds. This proves that the Windows sources compile;
it cannot link or run them (there are no Windows Qt libraries here).
"""
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys

COMPILER = "x86_64-w64-mingw32-g++-posix"
DROPPED_FLAGS = {"-c", "-fPIC"}


def windows_flags(command, plan):
    """The host compile command turned into a syntax-only Windows one."""
    args = shlex.split(command)[1:]
    out = []
    skip_next = False
    for i, arg in enumerate(args):
        if skip_next:
            skip_next = False
            continue
        if arg == "-o":
            skip_next = True
            continue
        if arg in DROPPED_FLAGS or arg == args[-1]:
            continue
        if arg.startswith("-D") and arg[2:].split("=")[0] in plan["host_only_defines"]:
            continue
        if arg == "-isystem" and "/mkspecs/" in args[i + 1]:
            skip_next = True
            continue
        out.append(arg)
    return out + ["-D" + d for d in plan["windows_defines"]] + ["-fsyntax-only"]


def plan_jobs(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    with open(os.path.join(build_dir, "windows-check.json"), encoding="utf-8") as f:
        plan = json.load(f)
    source_dir = plan["source_dir"]
    src = os.path.join(source_dir, "src") + os.sep
    host_only = set(plan["host_only_sources"])
    by_folder = {}
    jobs = {}
    for entry in entries:
        path = os.path.normpath(entry["file"])
        if not path.startswith(src) or path.startswith(os.path.normpath(build_dir)):
            continue
        by_folder.setdefault(os.path.dirname(path), entry["command"])
        if path not in host_only:
            jobs[path] = windows_flags(entry["command"], plan)
    for path in plan["windows_only_sources"]:
        path = os.path.normpath(path)
        jobs[path] = windows_flags(by_folder[os.path.dirname(path)], plan)
    return jobs


def check(path, flags):
    result = subprocess.run([COMPILER, *flags, path], capture_output=True, text=True)
    return path, result.returncode, result.stderr


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if shutil.which(COMPILER) is None:
        sys.exit(f"{COMPILER} not found: run tools/install-deps.sh")
    jobs = plan_jobs(os.path.abspath(sys.argv[1]))
    failed = []
    workers = os.cpu_count() or 2
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for path, code, errors in pool.map(lambda j: check(*j), sorted(jobs.items())):
            if code != 0:
                failed.append(path)
                sys.stderr.write(errors)
    print(f"Windows syntax check: {len(jobs) - len(failed)} of {len(jobs)} sources compile")
    if failed:
        print("failed:\n  " + "\n  ".join(failed))
        sys.exit(1)


if __name__ == "__main__":
    main()
