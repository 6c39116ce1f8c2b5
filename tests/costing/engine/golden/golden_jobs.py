#!/usr/bin/env python3
"""Golden jobs of the costing run, costed by hand.

The jobs, their parts, cost rows and the cost-type masters are described
below once. The script writes jobs.sql (the rows the test loads) and
expected.tsv (table, key, column, value after one costing run), computed
from the costing rules written out here step by step:

- job-level spoilage over the job's cost rows (bands of hozzalek, make-ready
  sheets of the cost types);
- each part with the plain technology routine of the tests: pages times
  copies by part type, the part's cost rows priced (kinds 1, 3, 4 and 7),
  the part posted, the part's quantities added to the job's sums;
- the job's cost rows priced from those sums and the job's copies;
- the job row written from the sums.

Run it from this folder after changing the data: python3 golden_jobs.py
"""

import math

MV = 1000.0  # sizes are stored in millimetres


def FK(x):
    t = math.trunc(x)
    return t if t == x else t + 1


def BT(x):
    return round(x + 0.01) if x >= 0 else round(x - 0.01)


def KTFE(x):
    return float(FK(x)) if x >= 10 else round(x * 10) / 10


KTG = {
    # kod: tipus (price kind), savtipus, minimumar, minimumiv, ear1..4
    101: dict(tipus=0, savtipus='', minimumar=0.0, minimumiv=0.0),
    102: dict(tipus=2, savtipus='Sávos', minimumar=0.0, minimumiv=20.0),
    103: dict(tipus=2, savtipus='Sávon belül arányos', minimumar=0.0, minimumiv=0.0),
    104: dict(tipus=0, savtipus='', minimumar=500.0, minimumiv=50.0),
    105: dict(tipus=3, savtipus='', minimumar=0.0, minimumiv=0.0, ear=(1.5, 2.25, 3.0, 4.0)),
}
KTGARSAV = [  # kod, dbtol, ar
    (102, 1.0, 5.0), (102, 1000.0, 4.0), (102, 5000.0, 3.5),
    (103, 1.0, 100.0), (103, 1000.0, 80.0), (103, 3000.0, 60.0),
]
HOZZALEK = [  # kod, dbig, percent
    (102, 0.0, 3.0), (102, 2000.0, 2.0),
    (104, 500.0, 1.5),
]

# Cost rows: (id, ktg, tipus, muvelet, db, perdb, ar, extra...)
def row(id, ktg, tipus, muvelet, db=1.0, perdb=1.0, ar=0.0, **kw):
    r = dict(id=id, ktg=ktg, tipus=tipus, muvelet=muvelet, db=db, perdb=perdb, ar=ar, fix=False,
             mennyiseg=0.0, kerekites=False, kulonar=False, tktg_fixsavos=False, tktg_suly=0.0,
             tktg_muvelet=0.0, tktg_anyag=0.0, tktg_alvall=0.0, nev='sor %d' % id)
    r.update(kw)
    return r


def part(kod, tipus, oldal, maxoldal, niv, rows, **kw):
    p = dict(kod=kod, tipus=tipus, techkod=900, oldal=oldal, maxoldal=maxoldal, niv=niv, biv=niv,
             khozalek=0, db=1, fixpld=False, dupla=False, vagas=2.0, lemez=0.0, kotiv=0.0,
             papirsuly=80.0, papirx=700.0, papiry=1000.0, vagottx=350.0, vagotty=500.0,
             meretx=210.0, merety=297.0, tag_kepszam=0, tag_tomlo=0, rows=rows)
    p.update(kw)
    return p


JOBS = [
    dict(kod=9101, pld=1000.0, meretx=210.0, merety=297.0, meretkateg='A4', base=0,
         parts=[
             part(91011, 1, 4, 8, 500.0, [row(1, 101, 1, 2, ar=2.5), row(2, 104, 3, 3, ar=300.0)],
                  lemez=4.0),
             part(91012, 2, 16, 16, 1000.0, [row(3, 102, 1, 3), row(4, -5, 4, 1, ar=1200.5)],
                  lemez=8.0, kotiv=2.0),
             part(91013, 2, 8, 8, 1000.0, [row(5, 101, 3, 8, ar=12.5, kulonar=True),
                                            row(6, 101, 7, 7, db=0.5, ar=3.0, tktg_anyag=40.0)]),
         ],
         rows=[row(11, 103, 2, 3), row(12, 101, 5, 3, ar=0.3), row(13, 101, 7, 1, db=0.5, ar=10.0),
               row(14, 105, 16, 7), row(15, 101, 15, 1, ar=250.0, tktg_muvelet=100.0),
               row(16, 101, 9, 7, ar=420.0, tktg_suly=1000.0)]),
    dict(kod=9102, pld=2500.0, meretx=148.0, merety=210.0, meretkateg='A5', base=0,
         parts=[
             part(91021, 3, 32, 16, 5000.0, [row(21, 102, 1, 2, db=2.0), row(22, 101, 4, 1, ar=900.0)],
                  lemez=16.0, dupla=True, meretx=148.0, merety=210.0),
             part(91022, 4, 4, 4, 2500.0, [row(23, 101, 1, 2, ar=1.15, kerekites=True, perdb=1000.0),
                                            row(24, 104, 3, 7, ar=800.0, tktg_alvall=55.5)],
                  fixpld=True, db=3, vagas=4.0, meretx=148.0, merety=210.0),
         ],
         rows=[row(31, 103, 2, 3, db=2.0), row(32, 102, 1, 3), row(33, 101, 10, 3, ar=0.8),
               row(34, 101, 8, 3, ar=0.05, kulonar=True), row(35, 101, 3, 8, ar=15000.0),
               row(36, 105, 3, 1, db=1.0), row(37, 101, 19, 7, ar=90.0), row(38, 104, 17, 1, ar=0.5)]),
    dict(kod=9103, pld=750.0, meretx=297.0, merety=420.0, meretkateg='B5', base=1,
         parts=[
             part(91031, 1, 2, 4, 375.0, [row(41, 101, 1, 2, ar=4.0)], khozalek=25, meretx=297.0, merety=420.0),
             part(91032, 1, 2, 4, 375.0, [row(42, 103, 1, 2)], khozalek=30, meretx=297.0, merety=420.0),
             part(91033, 5, 12, 8, 1125.0, [row(43, 101, 7, 3, ar=6.0), row(44, 102, 4, 1)],
                  khozalek=40, lemez=6.0, meretx=297.0, merety=420.0, kotiv=1.5),
             part(91034, 6, 1, 1, 750.0, [], khozalek=10, meretx=297.0, merety=420.0, vagas=1.0),
         ],
         rows=[row(51, 102, 1, 3, db=1.0), row(52, 104, 2, 3, db=1.0), row(53, 101, 14, 3, ar=1.1),
               row(54, 101, 11, 3, ar=2.0), row(55, 103, 5, 1, perdb=100.0, kerekites=True),
               row(56, 101, 6, 7, ar=33.0), row(57, 101, 20, 7, ar=700.0), row(58, 101, 18, 7, ar=50.0)]),
]


class Sums:
    def __init__(self):
        self.M = dict(elo=0.0, nyom=0.0, kot=0.0, alv=0.0, anyag=0.0)
        self.FixMuv = self.FixAnyag = self.Fixalv = self.Fixkot = 0.0
        self.KulonKtg = 0.0
        self.Suly = 0.0
        self.Menny = [0.0] * 38
        self.Oldal = [0] * 1002


def ktg_savos_ar(kod, q):
    k = KTG[kod]
    sav = float(FK(q))
    bands = sorted([b for b in KTGARSAV if b[0] == kod], key=lambda b: b[1])
    below = [b for b in bands if b[1] <= sav]
    if k['savtipus'] == 'Sávon belül arányos':
        if not below:
            return 0.0
        a0, s0 = below[-1][2], below[-1][1]
        if sav == s0:
            return a0
        above = [b for b in bands if b[1] > sav]
        if not above:
            return a0
        a1, s1 = above[0][2], above[0][1]
        return BT((a0 + (a1 - a0) * (sav - s0) / (s1 - s0)) * 100) / 100
    return below[-1][2] if below else 0.0


def price_row(r, q, job, s, tagsor, out):
    per = r['perdb'] if r['perdb'] != 0 else 1.0
    u = q / per
    if r['kerekites']:
        u = float(FK(u))
    a = r['ar']
    k = KTG.get(r['ktg'])
    if k:
        if k['tipus'] == 2 and not r['tktg_fixsavos']:
            a = ktg_savos_ar(r['ktg'], q)
        elif k['tipus'] == 3:
            a = k['ear'][{'A4': 1, 'B5': 2, 'A5': 3}.get(job['meretkateg'], 0)]
    t = a * u
    if k:
        t = max(t, k['minimumar'])
    if not (r['kulonar'] and r['tipus'] == 3 and q == 1):
        t = float(BT(t))
    out.append((r['table'], r['id'], 'ar', a))
    out.append((r['table'], r['id'], 'mennyiseg', q))
    out.append((r['table'], r['id'], 'total', t))
    out.append((r['table'], r['id'], 'perdb', per))
    if r['tktg_suly'] > 0 and (u > 0 or not tagsor):
        s.Suly += r['tktg_suly'] * u / 1000
    tm, ta, tv = r['tktg_muvelet'], r['tktg_anyag'], r['tktg_alvall']
    grp = {2: 'nyom', 3: 'kot', 7: 'anyag', 8: 'alv'}.get(r['muvelet'], 'elo')
    if r['kulonar']:
        s.KulonKtg += t + tm + ta + tv
        if tagsor:
            return
    else:
        s.M[grp] += t + tm
    s.M['anyag'] += ta
    s.M['alv'] += tv
    if r['tipus'] in (3, 4, 7):
        if r['muvelet'] == 3:
            s.FixMuv += t
            s.Fixkot += t
        elif r['muvelet'] == 7:
            s.FixAnyag += t
        elif r['muvelet'] == 8:
            s.Fixalv += t
        else:
            s.FixMuv += t
    s.FixMuv += tm
    s.FixAnyag += ta
    s.Fixalv += tv


def cost_job(job):
    out = []
    s = Sums()
    pld = job['pld']
    # job-level spoilage over the job's cost rows
    beigpld = hozzalek = teljesiv = 0.0
    for r in job['rows']:
        if r['ktg'] not in KTG:
            continue
        bands = sorted([h for h in HOZZALEK if h[0] == r['ktg'] and h[1] <= pld], key=lambda h: h[1])
        percent = bands[-1][2] if bands else 0.0
        hozzalek += percent
        if r['tipus'] == 1:
            teljesiv += KTG[r['ktg']]['minimumiv']
        else:
            beigpld += KTG[r['ktg']]['minimumiv']
    for p in sorted(job['parts'], key=lambda p: p['kod']):
        before = dict(s.M)
        C = (1 if p['fixpld'] else round(pld)) * p['db']
        s.Oldal[min(p['tipus'], 1000)] += p['oldal'] * C
        K = p['niv'] if job['base'] == 0 else (p['niv'] + p['khozalek'] if job['base'] == 1 else p['biv'])
        S = max(K, p['niv'])
        for r in p['rows']:
            D = r['db']
            q = {1: D * S, 3: D, 4: D * p['lemez'], 7: D * p['oldal']}.get(r['tipus'], 0.0)
            price_row(r, q, job, s, True, out)
        # quantity sums of the part
        m = s.Menny
        oldal, maxoldal, vagas = float(p['oldal']), float(p['maxoldal']), p['vagas']
        arany = oldal / maxoldal
        C = float(1 if p['fixpld'] else round(pld)) * float(p['db'])
        mx, my = p['meretx'], p['merety']
        vx, vy = p['vagottx'], p['vagotty']
        ps = p['papirsuly']
        m[1] += K
        m[4] += p['lemez']
        m[5] += FK(maxoldal / oldal) * K
        m[6] += K / vagas
        m[7] += oldal
        if arany > 0:
            m[8] += FK(K / arany * oldal / 2)
        m[9] += ps / 1000 * p['papirx'] / 1000 * p['papiry'] / 1000 * K / vagas
        m[10] += FK(oldal / 4) * K / arany
        m[11] += FK(oldal / 8) * K / arany
        m[12] += FK(oldal / 16) * K / arany
        m[13] += FK(oldal / 12) * K / arany
        m[14] += FK(FK(maxoldal / oldal) * (p['kotiv'] if p['kotiv'] != 0 else 1) * K)
        m[15] += 1 if maxoldal < 1 else math.ceil(oldal / (maxoldal / 2 if p['dupla'] else maxoldal))
        if arany > 0:
            m[16] += float(FK(K / arany * oldal * 1 / 2) * round(mx)) / MV * my / MV
        m[17] += C * oldal * (mx / MV + my / MV)
        m[18] += ps / 1000 * mx / MV * my / MV * oldal / 2 * C
        m[19] += vx / MV * K * vy / MV
        m[20] += vx / MV * K * vy / MV * ps / 1000
        m[31] += FK(maxoldal / oldal) * K
        m[32] += FK(C) * (mx / MV + my / MV) + (vx / MV + vy / MV) * K
        tt = ps * (2 if p['tag_tomlo'] > 1 else 1)
        m[33] += vx / MV * K * vy / MV * tt / 1000
        for col, key in (('elokeszit', 'elo'), ('nyomas', 'nyom'), ('koteszet', 'kot'),
                         ('alvall', 'alv'), ('anyag', 'anyag')):
            out.append(('tag', p['kod'], col, s.M[key] - before[key]))
    P = float(FK(FK(pld * (hozzalek + 100) / 100) + beigpld)) if job['base'] != 0 else pld
    for r in job['rows']:
        D = r['db']
        t = r['tipus']
        if t == 2:
            q = D * P
        elif t == 3:
            q = D
        elif 0 <= t < 38:
            q = s.Menny[t] * D
        else:
            q = 0.0
        price_row(r, q, job, s, False, out)
    k = job['kod']
    out.append(('munka', k, 'elokeszit', s.M['elo']))
    out.append(('munka', k, 'nyomas', s.M['nyom']))
    out.append(('munka', k, 'koteszet', s.M['kot']))
    out.append(('munka', k, 'alvall', s.M['alv']))
    out.append(('munka', k, 'anyag', s.M['anyag']))
    out.append(('munka', k, 'kulonktg', s.KulonKtg))
    out.append(('munka', k, 'fixmuv', s.FixMuv + s.M['elo']))
    out.append(('munka', k, 'fixanyag', s.FixAnyag))
    out.append(('munka', k, 'fixalv', s.Fixalv))
    out.append(('munka', k, 'suly', KTFE(s.Suly)))
    out.append(('munka', k, 'oldal', '+'.join(str(v) for v in s.Oldal[:1001] if v > 0)))
    out.append(('munka', k, 'ok', 't'))
    return out


def sql_value(v):
    if isinstance(v, bool):
        return 'true' if v else 'false'
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    return repr(v)


def fmt(v):
    if isinstance(v, str):
        return v
    return repr(float(v))


def main():
    sql = ['-- Written by golden_jobs.py; edit the script, not this file.']
    for kod, k in sorted(KTG.items()):
        ear = k.get('ear', (0.0, 0.0, 0.0, 0.0))
        sql.append("insert into ktg (kod, nev, tipus, savtipus, minimumar, minimumiv, ear1, ear2, ear3, ear4) "
                   "values (%d, 'költség %d', %d, %s, %r, %r, %r, %r, %r, %r);"
                   % (kod, kod, k['tipus'], sql_value(k['savtipus']), k['minimumar'], k['minimumiv'], *ear))
    for b in KTGARSAV:
        sql.append("insert into ktgarsav (kod, dbtol, ar) values (%d, %r, %r);" % b)
    for h in HOZZALEK:
        sql.append("insert into hozzalek (kod, dbig, percent) values (%d, %r, %r);" % h)
    rows = []
    for job in JOBS:
        sql.append("insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, meretkateg) values "
                   "(%d, 1, -1, 'arany %d', %r, %r, %r, %s);"
                   % (job['kod'], job['kod'], job['pld'], job['meretx'], job['merety'],
                      sql_value(job['meretkateg'])))
        for p in job['parts']:
            cols = ['kod', 'munka', 'tipus', 'techkod', 'oldal', 'maxoldal', 'niv', 'biv', 'khozalek', 'db',
                    'fixpld', 'dupla', 'vagas', 'lemez', 'kotiv', 'papirsuly', 'papirx', 'papiry', 'vagottx',
                    'vagotty', 'meretx', 'merety', 'tag_kepszam', 'tag_tomlo']
            vals = dict(p, munka=job['kod'])
            sql.append("insert into tag (%s) values (%s);"
                       % (', '.join(cols), ', '.join(sql_value(vals[c]) for c in cols)))
            for r in p['rows']:
                r['table'] = 'tagktg'
                rows.append((r, p['kod']))
        for r in job['rows']:
            r['table'] = 'munkaktg'
            rows.append((r, job['kod']))
    rcols = ['id', 'ktg', 'nev', 'tipus', 'muvelet', 'db', 'perdb', 'ar', 'fix', 'mennyiseg', 'kerekites',
             'kulonar', 'tktg_fixsavos', 'tktg_suly', 'tktg_muvelet', 'tktg_anyag', 'tktg_alvall']
    for r, owner in rows:
        sql.append("insert into %s (kod, %s) values (%d, %s);"
                   % (r['table'], ', '.join(rcols), owner, ', '.join(sql_value(r[c]) for c in rcols)))
    for seq in ('munka_kod_seq', 'tag_kod_seq', 'tagktg_id_seq', 'munkaktg_id_seq'):
        sql.append("select setval('%s', 100000);" % seq)
    with open('jobs.sql', 'w', encoding='utf-8') as f:
        f.write('\n'.join(sql) + '\n')
    with open('expected.tsv', 'w', encoding='utf-8') as f:
        f.write('# table\tkey\tcolumn\tvalue (written by golden_jobs.py)\n')
        for job in JOBS:
            for t, k, c, v in cost_job(job):
                f.write('%s\t%d\t%s\t%s\n' % (t, k, c, fmt(v)))


if __name__ == '__main__':
    main()
