#!/usr/bin/env python3
"""Where an invoice of the load test spends its time, from the test server's log.

Start the server, add to DIR/data/postgresql.conf
    log_min_duration_statement = 0
    log_line_prefix = '%m [%p] '
restart it, run build/bench/db_pg_load_test against it, then
    bench/db/lock-spans.py DIR/server.log
Per invoice (a transaction that runs LOCK TABLE): the wait for the numbering lock (the
LOCK statement's own duration), the time the lock is held (from the LOCK's end to the
COMMIT's end), the statements the server ran before and under the lock (its "execute"
lines, the engine's savepoints and settings among them), and the statements' own server
time."""
import re
import sys
from datetime import datetime

line = re.compile(r'^(\S+ \S+) \S+ \[(\d+)\] LOG:  duration: ([0-9.]+) ms  (parse|bind|execute) ([^:]*): (.*)$')


def stamp(text):
    return datetime.strptime(text, '%Y-%m-%d %H:%M:%S.%f').timestamp() * 1000


def pct(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(p * len(values)))] if values else 0


open_ = {}   # pid -> the running transaction
done = []
with open(sys.argv[1], errors='replace') as log:
    for raw in log:
        m = line.match(raw)
        if not m:
            continue
        when, pid, ms, step, _, sql = m.groups()
        ms = float(ms)
        t = open_.get(pid)
        if step == 'execute' and sql.startswith('BEGIN'):
            open_[pid] = {'lock': None, 'before': 0, 'under': 0, 'server': 0.0}
            continue
        if t is None:
            continue
        if step == 'execute':
            t['server'] += ms
            if sql.startswith('LOCK TABLE'):
                t['lock'] = (stamp(when), ms)
                continue
            if sql.startswith('COMMIT') or sql.startswith('ROLLBACK'):
                if t['lock'] and sql.startswith('COMMIT'):
                    t['hold'] = stamp(when) - t['lock'][0]
                    t['wait'] = t['lock'][1]
                    done.append(t)
                del open_[pid]
                continue
            where = 'under' if t['lock'] else 'before'
            t[where] += 1
            # what the engine sends around a statement: savepoints, lock settings, column look-ups
            if sql.startswith(('SAVEPOINT', 'RELEASE', 'SET ', 'SELECT c.relname')):
                t['aux_' + where] = t.get('aux_' + where, 0) + 1

if not done:
    sys.exit('no invoice with LOCK TABLE and COMMIT in the log')
print(f'invoices {len(done)}')
for key, name in (('wait', 'lock wait'), ('hold', 'lock held')):
    v = [t[key] for t in done]
    print(f'{name:10} ms p50 {pct(v, .5):7.1f} p95 {pct(v, .95):7.1f} mean {sum(v) / len(v):7.1f}')
for key in ('before', 'under'):
    v = [t[key] for t in done]
    aux = [t.get('aux_' + key, 0) for t in done]
    print(f'statements {key:6} the lock: {sum(v) / len(v):5.1f} (of them savepoints, settings and column look-ups '
          f'{sum(aux) / len(aux):5.1f})')
v = [t['server'] - t['wait'] for t in done]
print(f"server time of an invoice's statements, lock wait left out: ms mean {sum(v) / len(v):.2f}")
