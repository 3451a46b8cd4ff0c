#!/usr/bin/env python3
"""Compiles each of the project's sources on its own, syntax only, with its target's flags.

A unity build compiles several sources as one unit, so a source that lacks an include still
builds when an earlier source of its unit has it. This check reads the build's
compile_commands.json (a unity unit's sources are the files it includes) and fails on every
source that does not compile alone. A build by gcc has each source compiled by clang++ too, with
the same flags but gcc's own, since clang refuses some C++17 that gcc lets through (a structured
binding captured in a lambda). It prints the CPU time each compiler took.

With --since REVISION (a commit at which every source compiled alone) it compiles only the
sources that may have changed since: a source that differs from that commit, or that includes,
directly or not, a header or form that does; every source when the commit is not in the
history. A changed build file alone compiles nothing more: a full run costs too much to follow
every change of a CMakeLists.txt.
Usage: check_includes.py SOURCE_DIR BUILD_DIR [--jobs N] [--since REVISION]
"""
import argparse
import concurrent.futures
import json
import os
import re
import resource
import shlex
import shutil
import subprocess
import sys

UNITY_UNIT = re.compile(r"unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LAUNCHERS = {"ccache", "sccache"}
CLANG = "clang++"
# Flags the build gives gcc alone (cmake/CordaneTargets.cmake).
GCC_ONLY_FLAGS = {"-Wno-subobject-linkage"}


def inside(path, folder):
    return os.path.commonpath([path, folder]) == folder


def unit_sources(entry):
    """The sources an entry compiles: a unity unit's included files, or the entry's own file."""
    path = os.path.join(entry["directory"], entry["file"])
    if not UNITY_UNIT.search(path):
        return [os.path.normpath(path)]
    with open(path) as unit:
        return [os.path.normpath(os.path.join(os.path.dirname(path), name))
                for name in UNITY_INCLUDE.findall(unit.read())]


def syntax_command(entry, source):
    """The entry's compiler command, checking the syntax of source alone and writing nothing."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    if os.path.basename(arguments[0]) in LAUNCHERS:
        arguments = arguments[1:]
    own_file = {entry["file"], os.path.join(entry["directory"], entry["file"])}
    command, skip_next = [], False
    for argument in arguments:
        if skip_next:
            skip_next = False
        elif argument == "-o":
            skip_next = True
        elif argument != "-c" and argument not in own_file:
            command.append(argument)
    return command + ["-fsyntax-only", source]


def checks(source_dir, build_dir):
    """{source: (directory, command)} for every project source of the build."""
    with open(os.path.join(build_dir, "compile_commands.json")) as database:
        entries = json.load(database)
    found = {}
    for entry in entries:
        for source in unit_sources(entry):
            if inside(source, source_dir) and not inside(source, build_dir) and source not in found:
                found[source] = (entry["directory"], syntax_command(entry, source))
    return found


def clang_command(command):
    """The same syntax check by clang++."""
    return [CLANG] + [argument for argument in command[1:] if argument not in GCC_ONLY_FLAGS]


def compilers(found):
    """{compiler's name: {source: (directory, command)}}: the build's compiler, and clang++ beside
    a compiler that is not clang."""
    by_compiler = {}
    for source, (directory, command) in found.items():
        by_compiler.setdefault(os.path.basename(command[0]), {})[source] = (directory, command)
        if "clang" not in os.path.basename(command[0]):
            by_compiler.setdefault(CLANG, {})[source] = (directory, clang_command(command))
    return by_compiler


def cpu_seconds():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return used.ru_utime + used.ru_stime


def compile_alone(name, commands, chosen, options):
    """Compiles the chosen sources alone with the compiler of that name; the sources that fail."""
    def run(source):
        directory, command = commands[source]
        return source, subprocess.run(command, cwd=directory, capture_output=True, text=True)

    failed, start = set(), cpu_seconds()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for source, result in pool.map(run, sorted(chosen)):
            if result.returncode != 0:
                failed.add(source)
                print(f"{os.path.relpath(source, options.source_dir)} does not compile alone with {name}:\n"
                      f"{result.stderr}")
    print(f"{name}: {len(failed)} failed; CPU time {cpu_seconds() - start:.0f} s")
    return failed


def git(source_dir, *arguments):
    return subprocess.run(["git", "-C", source_dir, *arguments], capture_output=True, text=True)


def changed_names(source_dir, revision):
    """The file names changed since the revision (tracked or new), or None when all may have."""
    if git(source_dir, "cat-file", "-e", f"{revision}^{{commit}}").returncode != 0:
        print(f"{revision} is not in the history: every source is compiled alone")
        return None
    changed = (git(source_dir, "diff", "--name-only", revision, "--").stdout.split()
               + git(source_dir, "ls-files", "--others", "--exclude-standard").stdout.split())
    return {os.path.basename(path) for path in changed}


def included_names(path):
    """The names a file includes in quotes; a form's header stands for the form."""
    try:
        with open(path, errors="replace") as text:
            names = {os.path.basename(name) for name in PROJECT_INCLUDE.findall(text.read())}
    except OSError:
        return set()
    return names | {name[3:-2] + ".ui" for name in names if name.startswith("ui_") and name.endswith(".h")}


def touched_by(changed, sources, source_dir):
    """The sources whose own file, or a file they include directly or not, has a changed name."""
    includers = {}
    for path in git(source_dir, "ls-files").stdout.split():
        for name in included_names(os.path.join(source_dir, path)):
            includers.setdefault(name, set()).add(os.path.basename(path))
    reached, waiting = set(changed), list(changed)
    while waiting:
        for includer in includers.get(waiting.pop(), ()):
            if includer not in reached:
                reached.add(includer)
                waiting.append(includer)
    return {source for source in sources if os.path.basename(source) in reached}


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source_dir")
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--since", metavar="REVISION")
    options = parser.parse_args(arguments)
    options.source_dir = os.path.realpath(options.source_dir)
    found = checks(options.source_dir, os.path.realpath(options.build_dir))
    chosen = set(found)
    if options.since:
        changed = changed_names(options.source_dir, options.since)
        if changed is not None:
            chosen = touched_by(changed, found, options.source_dir)
    by_compiler = compilers(found)
    if CLANG in by_compiler and not shutil.which(CLANG):
        print(f"{CLANG} is not installed: tools/install-deps.sh installs it")
        return 1
    failed = set()
    for name, commands in by_compiler.items():
        failed |= compile_alone(name, commands, chosen, options)
    print(f"{len(chosen)} of {len(found)} sources compiled alone, {len(failed)} failed; "
          f"CPU time {cpu_seconds():.0f} s")
    return 1 if failed or not found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
