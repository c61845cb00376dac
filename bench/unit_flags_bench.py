#!/usr/bin/env python3
"""Compile units drawn at random from a configured build folder under variants of extra flags.

    bench/unit_flags_bench.py BUILD_DIR VARIANTS LIBRARY_UNITS TEST_UNITS [JOBS] [SEED]

VARIANTS is a JSON object of names to extra flags, e.g. '{"as built": "", "no null check":
"-fno-sanitize=null"}'. Each variant gets its own copies of the build's precompiled headers,
compiled with its flags; then every drawn batch is compiled once per variant, in shuffled order,
JOBS at a time, without the compiler cache. Prints each unit's processor seconds and peak memory
per variant, and the sums. Nothing else should run on the machine meanwhile.
"""
import concurrent.futures
import json
import os
import random
import shlex
import subprocess
import sys
import tempfile


def timed(command, directory):
    """Processor seconds and peak megabytes of one shell command, or None if it failed."""
    result = subprocess.run(['/usr/bin/time', '-f', '%U %S %M', 'bash', '-c', command],
                            cwd=directory, capture_output=True, text=True)
    if result.returncode:
        print(result.stderr[-2000:], file=sys.stderr)
        return None
    user, system, kilobytes = result.stderr.strip().splitlines()[-1].split()
    return float(user) + float(system), int(kilobytes) // 1024


def main():
    build = os.path.abspath(sys.argv[1])
    variants = json.loads(sys.argv[2])
    library_units, test_units = int(sys.argv[3]), int(sys.argv[4])
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else 2
    rng = random.Random(int(sys.argv[6]) if len(sys.argv) > 6 else 7)
    commands = json.load(open(f'{build}/compile_commands.json'))
    headers = [name for name in ('game_pch', 'game_test_pch')
               if any(f'{name}.dir/cmake_pch.hxx.gch' in c['command'] for c in commands)]
    batches = [c for c in commands if '_batches/batch' in c['file']]
    tests = [c for c in batches if c['file'].endswith('_test.cc')]
    libraries = [c for c in batches if not c['file'].endswith('_test.cc')]
    drawn = rng.sample(libraries, library_units) + rng.sample(tests, test_units)
    scratch = tempfile.mkdtemp(prefix='unit-flags-')

    # Each variant's files go in a folder named by its number: a variant's name may hold spaces.
    folders = {variant: f'{scratch}/{number}' for number, variant in enumerate(variants)}
    for variant, flags in variants.items():
        for name in headers:
            command = next(c for c in commands if f'{name}.dir/cmake_pch.hxx.gch' in c['command'])
            folder = f'{folders[variant]}/{name}'
            os.makedirs(folder)
            source = f'{build}/CMakeFiles/{name}.dir/cmake_pch.hxx'
            subprocess.run(['cp', source, f'{source}.cxx', folder], check=True)
            line = command['command'].replace(f'{build}/CMakeFiles/{name}.dir/', f'{folder}/')
            line = line.replace(f'CMakeFiles/{name}.dir/cmake_pch.hxx.gch',
                                f'{folder}/cmake_pch.hxx.gch')
            if timed(f'{line} {flags}', command['directory']) is None:
                sys.exit(f'{variant}: the precompiled header {name} does not compile')

    tasks = []
    for index, unit in enumerate(drawn):
        for variant, flags in variants.items():
            line = unit['command']
            for name in headers:
                line = line.replace(f'{build}/CMakeFiles/{name}.dir/cmake_pch.hxx',
                                    f'{folders[variant]}/{name}/cmake_pch.hxx')
            words = shlex.split(line)
            words[words.index('-o') + 1] = f'{folders[variant]}/{index}.o'
            tasks.append((index, variant, f'{shlex.join(words)} {flags}', unit['directory']))
    rng.shuffle(tasks)
    results = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        running = {pool.submit(timed, task[2], task[3]): task for task in tasks}
        for done in concurrent.futures.as_completed(running):
            index, variant = running[done][:2]
            results[index, variant] = done.result()

    sums = {variant: 0.0 for variant in variants}
    for index, unit in enumerate(drawn):
        row = [os.path.relpath(unit['file'], build)]
        for variant in variants:
            result = results[index, variant]
            row.append(f'{result[0]:.1f} s {result[1]} MB' if result else 'failed')
            sums[variant] += result[0] if result else 0
        print(' | '.join(row))
    for variant in variants:
        print(f'{variant}: {sums[variant]:.1f} s')
    subprocess.run(['rm', '-rf', scratch])


if __name__ == '__main__':
    main()
