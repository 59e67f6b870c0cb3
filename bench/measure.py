#!/usr/bin/env python3
"""Measures the game against its targets and prints each figure beside its target. Run through bench/run.sh, which
builds the programs and gives this a display of 1920 × 1080 with no GPU, on which the game's window and the bare window
are each 1280 × 720."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
CANVAS_WIDTH = 1920
TICKS = os.sysconf("SC_CLK_TCK")
MIB = 1024 * 1024


class Figures:
    """The table that is printed at the end, and each row as soon as it is known."""

    def __init__(self):
        self.rows = []

    def add(self, what, measured, target, met=None):
        """Each figure is given with the load average as it was taken, so that a slow machine is told from a slow
        game."""
        verdict = "" if met is None else ("meets" if met else "MISSES")
        load = load_average()
        self.rows.append((what, measured, target, verdict, load))
        print(f"== {what}: {measured} (target {target}) {verdict} [load {load}]", flush=True)

    def print(self):
        widths = [max(len(row[i]) for row in self.rows) for i in range(5)]
        print()
        print(f"{'What':<{widths[0]}}  {'Measured':<{widths[1]}}  {'Target':<{widths[2]}}  {'':<{widths[3]}}  Load")
        for what, measured, target, verdict, load in self.rows:
            print(f"{what:<{widths[0]}}  {measured:<{widths[1]}}  {target:<{widths[2]}}  {verdict:<{widths[3]}}  {load}")


def load_average():
    """Of the last minute, five and fifteen."""
    with open("/proc/loadavg") as file:
        return " ".join(file.read().split()[:3])


def machine_load():
    return f"load average {load_average()} on {os.cpu_count()} cores"


def cpu_seconds(pid):
    """User and system time of the whole process, all its threads, so far."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory_mib(pid, key):
    with open(f"/proc/{pid}/status") as file:
        for line in file:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def cores_used(pid, seconds):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class Program:
    """A program in a window on the display, while it lives."""

    def __init__(self, command, env=None, preload=None, start_file=None):
        env = dict(os.environ, **(env or {}))
        if preload:
            env["LD_PRELOAD"] = str(preload)
            env["BENCH_FIRST_PICTURE"] = str(start_file)
        env["BENCH_T0_NS"] = str(time.monotonic_ns())
        # A file, not a pipe: a pipe that nobody reads would stop the program once it is full.
        self.log = tempfile.TemporaryFile()
        self.origin = None
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=self.log)

    @property
    def pid(self):
        return self.process.pid

    def on_screen(self, canvas_x, canvas_y):
        """Where a place in canvas units of 1920 × 1080 is on the display, in the window that shows them at
        1280 × 720, wherever the window stands."""
        if self.origin is None:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.pid)],
                                   capture_output=True, text=True, timeout=60, check=True)
            shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found.stdout.split()[0]],
                                   capture_output=True, text=True, check=True).stdout
            geometry = dict(line.split("=", 1) for line in shell.split())
            self.origin = (int(geometry["X"]), int(geometry["Y"]))
        scale = WIDTH / CANVAS_WIDTH
        return self.origin[0] + round(canvas_x * scale), self.origin[1] + round(canvas_y * scale)

    def click(self, canvas_x, canvas_y):
        """At a place in canvas units."""
        x, y = (str(value) for value in self.on_screen(canvas_x, canvas_y))
        # The game reads the press and the release in frames of their own, with the pointer still on the control.
        for action in (["mousemove", x, y], ["mousedown", "1"], ["mouseup", "1"]):
            subprocess.run(["xdotool", *action], check=True)
            time.sleep(0.2)
        # Park the pointer off the controls, so that no hover is lit.
        x, y = (str(value - 1) for value in self.on_screen(CANVAS_WIDTH, CANVAS_WIDTH * HEIGHT / WIDTH))
        subprocess.run(["xdotool", "mousemove", x, y], check=True)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.seek(0)
        return self.log.read().decode(errors="replace")


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            raise RuntimeError(f"waited in vain for {what}")
        time.sleep(0.5)


def first_picture(command, preload, runs):
    """Milliseconds from the start to the first frame, and to the first frame that is not one flat colour."""
    presents, pictures = [], []
    with tempfile.TemporaryDirectory() as folder:
        note = Path(folder) / "first"
        for _ in range(runs):
            note.unlink(missing_ok=True)
            program = Program(command, {"BENCH_EXIT_AFTER_PICTURE": "1"}, preload, note)
            program.process.wait(timeout=120)
            present, picture = (float(value) for value in note.read_text().split())
            presents.append(present)
            pictures.append(picture)
    return statistics.median(presents), statistics.median(pictures)


def make_veteran(build, folder):
    """A late-game save with sixty swords, past every tutorial, made through the driver."""
    shutil.rmtree(folder, ignore_errors=True)
    subprocess.run([build / "tessk-drive", "--data-dir", folder, "--no-scene"], input=b"veteran 60\n", check=True,
                   stdout=subprocess.DEVNULL)


class Game(Program):
    """The game in its window, from a copy of a save."""

    LOGO = (960, 540)
    ENTER = (960, 976)
    TEAM = (104, 982)

    def __init__(self, build, save, folder):
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(save, folder)
        self.build = build
        super().__init__([build / "tessk", "--data-dir", folder])

    def enter_main_page(self):
        """Past the logo and the server list, as a player would click. On a busy machine the list may come late, and
        logging in takes a while: a second click meanwhile would start it again."""
        time.sleep(4)
        self.click(*self.LOGO)
        wait_for(self.shows_enter_button, 30, "the server list")
        self.click(*self.ENTER)
        wait_for(lambda: not self.shows_enter_button(), 30, "the main page")
        time.sleep(10)

    def shows_enter_button(self):
        """Whether the red button of the server list is where the window shows it."""
        x, y = self.on_screen(*self.ENTER)
        said = subprocess.run([self.build / "bench-screen", "pixel", str(x), str(y)], capture_output=True, text=True)
        red, green, blue = (int(value) for value in said.stdout.split())
        return red > 150 and green < 100 and blue < 100


def screenshot(args, name):
    """Keeps what the display shows, so that a figure can be checked against the screen that it was taken on."""
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
        subprocess.run([args.build / "bench-screen", "shot", args.shots / f"{name}.png"], check=False)


def bare_window(build, svg, *arguments):
    return Program([build / "bench-bare-window", *arguments, svg])


def measure_start(args, figures, veteran):
    preload = args.build / "libbench-first-picture.so"
    bare, game = [], []
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(args.runs):
            bare.append(first_picture([args.build / "bench-bare-window", args.svg], preload, 1))
            data = Path(folder) / "save"
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(veteran, data)
            game.append(first_picture([args.build / "tessk", "--data-dir", data], preload, 1))
    bare_ms = statistics.median(picture for _, picture in bare)
    game_ms = statistics.median(picture for _, picture in game)
    game_present = statistics.median(present for present, _ in game)
    figures.add("bare window: start to first picture", f"{bare_ms:.0f} ms (median of {args.runs})", "—")
    figures.add("start to first picture", f"{game_ms:.0f} ms = {game_ms / bare_ms:.2f} × bare "
                f"(first frame of any kind {game_present:.0f} ms)", "1.0 × bare", game_ms <= bare_ms)


def measure_bare_window(args, figures):
    program = bare_window(args.build, args.svg, "--seconds", "6")
    time.sleep(4)
    peak = memory_mib(program.pid, "VmHWM")
    program.end()
    figures.add("bare window: peak memory", f"{peak:.0f} MiB", "—")
    program = bare_window(args.build, args.svg, "--redraw", "--seconds", str(args.settle + args.seconds + 5))
    time.sleep(args.settle)
    cores = cores_used(program.pid, args.seconds)
    program.end()
    figures.add("bare window: redrawn at 60 Hz", f"{cores:.2f} core", "—")


def measure_window(args, figures, veteran):
    with tempfile.TemporaryDirectory() as folder:
        game = Game(args.build, veteran, Path(folder) / "save")
        try:
            game.enter_main_page()
            screenshot(args, "main-page")
            cores = cores_used(game.pid, args.seconds)
            peak = memory_mib(game.pid, "VmHWM")
            figures.add("peak memory on the main page", f"{peak:.0f} MiB", "170 MiB", peak <= 170)
            figures.add("CPU on the main page", f"{cores:.2f} core", "0.25 core", cores <= 0.25)
            game.click(*Game.TEAM)
            time.sleep(args.settle)
            screenshot(args, "team-screen")
            cores = cores_used(game.pid, args.seconds)
            figures.add("CPU on a still screen (the team screen)", f"{cores:.3f} core", "0.03 core", cores <= 0.03)
        finally:
            log = game.end()
    if " error: " in log:
        print(log, file=sys.stderr)


def bench(args, *arguments):
    """Runs tessk-bench, echoing its lines, and gives them back."""
    print(f"-- tessk-bench {' '.join(arguments)}", flush=True)
    process = subprocess.Popen([args.build / "tessk-bench", *arguments], stdout=subprocess.PIPE, text=True)
    lines = []
    for line in process.stdout:
        print("   " + line, end="", flush=True)
        lines.append(line.rstrip("\n"))
    if process.wait() != 0:
        raise RuntimeError(f"tessk-bench {' '.join(arguments)} failed")
    return lines


def frame_figures(line):
    """Median, 99th percentile and longest from a line of FrameTimes::Summary."""
    words = line.split()
    return tuple(float(words[words.index(key) + 1]) for key in ("median", "p99", "longest"))


def measure_frames(args, figures):
    # The targets in milliseconds: median, 99th percentile, longest (none for no target).
    for command, what, targets in (("fight", "five against five", (3, 8, 12)),
                                   ("scroll", "scrolling sixty swords", (5, 8, None))):
        line = next(line for line in bench(args, command) if line.startswith(what))
        figures_now = frame_figures(line)
        median, tail, longest = figures_now
        target = f"median {targets[0]} ms, 99th {targets[1]} ms" + (f", longest {targets[2]} ms" if targets[2] else "")
        met = all(limit is None or figure <= limit for figure, limit in zip(figures_now, targets))
        figures.add(f"frame time, {what}", f"median {median:.1f} ms, 99th {tail:.1f} ms (longest {longest:.1f})",
                    target, met)
    lines = [line for line in bench(args, "screens") if line.startswith("longest outside fades")]
    for line, what in zip(lines, ("opening a screen", "showing a new portrait")):
        longest = float(line.split()[3])
        detail = line.split("(", 1)[1].rstrip(")")
        figures.add(f"longest frame {what}, outside fades", f"{longest:.1f} ms ({detail})", "50 ms", longest <= 50)


def measure_hour(args, figures):
    seconds = 600 if args.quick else 3600
    samples = []
    for line in bench(args, "hour", "--seconds", str(seconds)):
        if line.startswith("minute"):
            words = line.replace(",", "").split()
            samples.append((float(words[1].rstrip(":")), float(words[3]), float(words[6])))
    minutes, resident, peak = samples[-1]
    # The trend of the second half, fitted to all its samples: a single reading moves by several MiB as pictures come
    # and go.
    half = [(minute, rss) for minute, rss, _ in samples if minute >= minutes / 2]
    growth = statistics.linear_regression(*zip(*half)).slope * 60 if len(half) > 1 else 0.0
    figures.add(f"memory after {minutes:.0f} minutes of play (driven, 1 frame in 4 drawn)",
                f"peak {peak:.0f} MiB, resident {resident:.0f} MiB, second half's trend {growth:+.1f} MiB an hour",
                "185 MiB, flat after the first minutes", peak <= 185 and growth < 5)


def measure_driver(args, figures):
    for line in bench(args, "speed"):
        if line.startswith("driver"):
            multiple = float(line.split(":")[1].split("×")[0])
            figures.add(line.split(":")[0] + ", not drawing", f"{multiple:.0f} × real time", "200 ×",
                        multiple >= 200)


def measure_micro(args, figures):
    with tempfile.TemporaryDirectory() as folder:
        stream = Path(folder) / "stream"
        report = Path(folder) / "report.json"
        subprocess.run([args.build / "tessk-bench-micro", "--stream", stream, f"--benchmark_out={report}",
                        "--benchmark_out_format=json", "--benchmark_repetitions=5",
                        "--benchmark_report_aggregates_only=true"], check=True, stdout=subprocess.DEVNULL)
        import json
        results = {entry["name"]: entry for entry in json.loads(report.read_text())["benchmarks"]}
        # The game compresses with bzip2's largest blocks, as bzip2 -9 does, so this gives back the same bytes.
        compressed = Path(folder) / "stream.bz2"
        with open(compressed, "wb") as out:
            subprocess.run(["bzip2", "-9", "-c", stream], stdout=out, check=True)
        bunzip2 = min(timed(["bunzip2", "-c", compressed]) for _ in range(20))
    # The syncs, the new file's and its folder's after the rename, wait for the disk and are left out of the figure.
    for where in ("on_disk", "in_memory"):
        entry = results[f"OperationOnALateGameSave/{where}/manual_time_median"]
        figures.add(f"one operation on a late-game save, {where.replace('_', ' ')}",
                    f"{entry['real_time']:.2f} ms besides {entry['sync_ms']:.1f} ms of file sync "
                    f"(save {entry['save_KiB']:.0f} KiB)", "0.5 ms", entry["real_time"] <= 0.5)
    load = results["LoadingTheContentFile_median"]["real_time"]
    figures.add("loading the content file", f"{load:.1f} ms = {load / bunzip2:.2f} × bunzip2 ({bunzip2:.1f} ms)",
                "2 × bunzip2", load <= 2 * bunzip2)


def timed(command):
    """Milliseconds of a program's whole run, start and end included."""
    start = time.monotonic()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return (time.monotonic() - start) * 1000


def measure_clean_build(args, figures):
    """The game and all its assets, from nothing, on 8 cores, with no compiler cache."""
    with tempfile.TemporaryDirectory(dir=args.build.parent) as folder:
        env = dict(os.environ, CCACHE_DISABLE="1")
        before = machine_load()
        subprocess.run(["cmake", "--preset", "default", "-B", folder], cwd=args.project, env=env, check=True,
                       stdout=subprocess.DEVNULL)
        start = time.monotonic()
        built = subprocess.run(["cmake", "--build", folder, "--parallel", "8", "--target", "tessk", "baked"],
                               env=env, check=True, stdout=subprocess.PIPE, text=True).stdout
        minutes = (time.monotonic() - start) / 60
    steps = [line.split("]")[0] + "]" for line in built.splitlines() if line.startswith("[")]
    figures.add("clean build of the game with its assets, 8 jobs, no cache",
                f"{minutes:.1f} min, {steps[-1] if steps else 'no'} steps (before: {before}; after: {machine_load()})",
                "5 min", minutes <= 5)


FIGURES = {
    "start": lambda args, figures, veteran: measure_start(args, figures, veteran),
    "bare": lambda args, figures, veteran: measure_bare_window(args, figures),
    "window": lambda args, figures, veteran: measure_window(args, figures, veteran),
    "frames": lambda args, figures, veteran: measure_frames(args, figures),
    "micro": lambda args, figures, veteran: measure_micro(args, figures),
    "driver": lambda args, figures, veteran: measure_driver(args, figures),
    "hour": lambda args, figures, veteran: measure_hour(args, figures),
    "build": lambda args, figures, veteran: measure_clean_build(args, figures),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--project", type=Path, required=True)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--quick", action="store_true", help="ten minutes of play instead of an hour")
    parser.add_argument("--no-clean-build", action="store_true", help="leaves out the clean build")
    parser.add_argument("--runs", type=int, default=5, help="starts of each program, for the median")
    parser.add_argument("--settle", type=float, default=5, help="seconds before CPU is measured")
    parser.add_argument("--seconds", type=float, default=15, help="seconds over which CPU is measured")
    parser.add_argument("--shots", type=Path, help="keeps pictures of the screens measured in this folder")
    parser.add_argument("figures", nargs="*", help=f"only these of {', '.join(FIGURES)}; by default all")
    args = parser.parse_args()
    if unknown := set(args.figures) - set(FIGURES):
        parser.error(f"no such figure: {', '.join(sorted(unknown))}")
    args.svg = args.project / "assets" / "Backdrop" / "hall.svg"
    chosen = args.figures or [name for name in FIGURES if not (name == "build" and args.no_clean_build)]

    figures = Figures()
    print(f"At the start: {machine_load()}", flush=True)
    with tempfile.TemporaryDirectory() as folder:
        veteran = Path(folder) / "veteran"
        make_veteran(args.build, veteran)
        for name in chosen:
            FIGURES[name](args, figures, veteran)
    print(f"At the end: {machine_load()}")
    figures.print()


if __name__ == "__main__":
    main()
