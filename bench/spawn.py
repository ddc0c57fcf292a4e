# The clock of the benchmarks that hold the command-line tool against mawk:
# one whole process, spawned directly and timed from the spawn to its end,
# its output discarded.
import os
import time

_null = os.open(os.devnull, os.O_WRONLY)


def seconds(argv, env, stdin_path=None):
    actions = [(os.POSIX_SPAWN_DUP2, _null, 1), (os.POSIX_SPAWN_DUP2, _null, 2)]
    source = None
    if stdin_path is not None:
        source = os.open(stdin_path, os.O_RDONLY)
        actions.append((os.POSIX_SPAWN_DUP2, source, 0))
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    os.waitpid(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e9
    if source is not None:
        os.close(source)
    return elapsed
