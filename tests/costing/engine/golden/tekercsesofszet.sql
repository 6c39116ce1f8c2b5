-- One web offset part (technology 10) on two and a half webs with set-up,
-- form change, make-ready, a version, planned plate changes, washing, a
-- delivery mode, binding sheets, two paper rows (the second from stock),
-- ink by webs, packing and an exchange rate of 2, costed by hand from the
-- written formulas below. Installation code 100, gross sheets are the
-- printing base. test_vart holds the expected column values.

insert into gep (kod, nev, maxx, lemezcsere, mosasft, mosasiv, mosaszu, montirar, lanyagar, lemezar, csomagolas,
                 nyomasar, raallasar, formavaltasar, beigar, periv, raallaszu, formavaltaszu, cserehoz, beighoz,
                 alvall, minimumar, hatoldalzu)
values (21, 'Rotáció', 630, 10000, 5000, 4000, 100, 50, 250, 400, 2,
        60000, 0.5, 0.25, 0.1, 30000, 200, 50, 20, 30,
        false, 1000, 40);
-- run-length band (speed modifier), spoilage band, ink price by colours, price per turn by webs
insert into gepar (gep, ivtol, ar1) values (21, 0, 0.8), (21, 10000, 0.9);
insert into hozgep (gep, dbig, szin1) values (21, 0, 3), (21, 20000, 2);
insert into gepfestek (gep, szin, ar) values (21, 1, 10), (21, 4, 30);
insert into geppalya (gep, palya, ar) values (21, 1, 0.5), (21, 2, 0.8);
-- a press without a speed (errors of the worked cases)
insert into gep (kod, nev, maxx, periv) values (22, 'Rotáció sebesség nélkül', 630, 0);
insert into levezetes (kod, nev, nyomasmod, hozmod, beigido, beigiv) values (3, 'Hajtogató', 0.85, 1.2, 0.2, 150);

insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, arfolyam)
values (9700, 1, -1, 'tekercses arany', 10000, 210, 297, 2);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, fixpld, palya,
                 szin1, szin2, szin12, szin22, szin13, szin23, mutacio,
                 raallaskell, formavaltaskell, nobeig, montir, masol, lcs, mosaskell, fixzu,
                 nyomasmod, pnyomasmod, festekmod, pfestekmod, hozmod, phozmod, levezetes,
                 phoziv, plushoz, papirx, papiry, papirx2, papirx3, papirx4, papirsuly, papirar, vagas,
                 meretx, merety, volumen, beighoz)
values (97001, 9700, 1, 10, 21, 16, 8, 1, false, 2.5,
        4, 4, 4, 1, 1, 0, 1,
        true, true, true, true, true, true, true, false,
        1, 0.95, 1.1, 1, 1, 1.5, 3,
        true, 100, 500, 0, 0, 0, 77, 80, 400000, 1,
        210, 297, 1.2, 0);
insert into tagpapir (kod, tag, papirx, papirsuly, papirar, pld, raktaronkg)
values (97101, 97001, 500, 80, 400000, 6000, 0), (97102, 97001, 500, 90, 500000, 0, 200);

create table if not exists test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- forms = ceil(16 / 8) = 2; GetTagIv = ceil(1 x 10000 x 16 / 8) = 20000; no cost rows, no
--   job surcharges
-- 2  papiry := MaxX 630; vagottx 500; vagotty 630; niv 20000; vagas 1
-- 3  binding: n = ceil(8 / 16) = 1, ceil(2 x 0 / 1 + 0) + ceil(0) = 0, + plushoz 100 in sheets:
--    khozalek 100
-- 4  m = ceil(8 / 16) = 1, u = 1: B = ceil(2 x (0 + 0) / 1 + 0 + 0) = 0, + plushoz: B = 100; A = 0
-- plates: webs ceil(2.5) = 3: face 4 + 4 + 1 = 9, back 4 + 1 + 0 = 5: flmontir = 1 + 2 x 14 = 29;
--    lemez 29; (20000 + 1) / 2 = 10000.5 > 10000: lemezcsere = (29 - 1) x (ceil(1.00005) - 1) = 28
-- washing: mosasft 5000; mosasdb = trunc(20000 / 2 / 4000) x 2 = 4
-- prices: montirar 50, lemezar 250, masolar 400, csomagolas 2, nyomasar 60000;
--    beigido = 0.5 (set-up) + 0.25 x 2 (form change) + (28 + 1) x 0.1 (make-ready) = 3.9;
--    raallasar 0.5, formavaltasar 0.25, beigar 0.1; nyomasiv 30000
--    tnyomasmod = min(1, 0.95, run band at ceil(20000 / 2) = 10000: 0.9) = 0.9; tfestekmod 1.1;
--    thozmod = 1 x 1.5; fordulatar = turn band at 2.5: 0.8
--    delivery 3: tnyomasmod = min(0.9, 0.85) = 0.85, thozmod = 1.5 x 1.2 = 1.8,
--    beigido = 3.9 + 0.2 = 4.1, D = 150
--    ink: web 1 (30 + 30) x 0.5 x 0.63 = 18.9; web 2 width 500: (30 + 10) x 0.5 x 0.63 = 12.6;
--    web 3 width ceil(500 x (2.5 - 3 + 1)) = 250: (10 + 0) x 0.25 x 0.63 = 1.575; sum 33.075;
--    festekar = 1.1 x 33.075 / 1000 = 0.0363825; papirx4 0
-- spoilage: 200 + 50 x 2 = 300; make-ready ceil(4 x 2 x 30) + 4 x 2 x 30 + 300 = 780;
--    + 20 x 28 + 30 x 1 = 1370; washing + ceil(4 x 100) = 1770; delivery + 150 = 1920 = d;
--    c = band at 10000: 3, x 1.8 = 5.4; + ceil(20000 x 5.4 / 100) = 1080: nhozalek 3000
-- 6  biv = 20000 + 100 + 3000 = 23100
-- costs: P_e = 29 x 50 + (29 + 28) x 400 = 1450 + 22800 = 24250
--    L = ceil(4.1 x 60000) = 246000; FixMuv += ceil((4.1 - 28 x 0.1) x 60000) = 78000
--    ford = round(max(1000 x 2, 23100)) = 23100; nyomasido = 23100 / (30000 x 0.85) = 0.905882352941
--    L += ceil(60000 x 0.905882) = 54353, + 23100 x 0.8 = 18480, + 4 x 5000 = 20000: P_n = 338833
--    q = 400000 / 1000 x 2 = 800
--    paper row 97101: papiry 630, niv = ceil(6000 x 2 / 1) = 12000,
--      nhozalek = ceil(1920 + 0 + 5.4 x 12000 / 100) = 2568, khozalek = ceil(100 + 0) = 100,
--      kg = ceil(14668 x 0.5 x 0.63 x 0.08) = ceil(369.6336) = 370, x 800 = 296000
--    paper row 97102 (g = hatoldalzu 40, B = d = 0): area 0.5 x 0.63 x 0.09 = 0.02835,
--      sheets in stock trunc(200 / 0.02835) = 7054, t = trunc((7054 - 40) / 105.4 x 100) = 6654,
--      pld = 1 x trunc(6654 / 2) = 3327, niv = 6654, nhozalek = ceil(40 + 5.4 x 6654 / 100) = 400,
--      khozalek 0, kg = ceil(7054 x 0.02835) = ceil(199.9809) = 200, x 500 x 2 = 200000
--    panyag = 496000; beighoz = ceil(1920 + 100 - 28 x 20) = 1460
--    FixAnyag += 0.08 x 0.5 x 0.63 x 1460 x 800 = 29433.6
--    packing: panyag = ceil(496000 x 1.02) = 505920
--    lanyag = (29 + 28) x 250 = 14250; fanyag = ceil(23100 x 2 x 0.0363825) = ceil(1680.87) = 1681;
--    FixMuv += ceil(1460 x 2 x 0.0363825) = ceil(106.24) = 107
--    MAnyag = 14250 + 1681 + 505920 = 521851; FixAnyag = 29433.6 + 14250 = 43683.6
-- weight 0.08 x 0.21 x 0.297 x 16 / 2 x 10000 = 399.168 -> job 400 (rounded up above 10);
--    thickness 80 x 1.2 / 1000 x 16 / 2 = 0.768 -> 0.77; pages "16"
-- job: elokeszit 24250, nyomas 338833, fixmuv = 78000 + 107 + 24250 = 102357
insert into test_vart values
  ('tag', 97001, 'papiry', 630), ('tag', 97001, 'vagottx', 500), ('tag', 97001, 'vagotty', 630),
  ('tag', 97001, 'niv', 20000), ('tag', 97001, 'vagas', 1), ('tag', 97001, 'khozalek', 100),
  ('tag', 97001, 'flmontir', 29), ('tag', 97001, 'lemez', 29), ('tag', 97001, 'lemezcsere', 28),
  ('tag', 97001, 'mosasft', 5000), ('tag', 97001, 'mosasdb', 4),
  ('tag', 97001, 'montirar', 50), ('tag', 97001, 'lemezar', 250), ('tag', 97001, 'masolar', 400),
  ('tag', 97001, 'csomagolas', 2), ('tag', 97001, 'nyomasar', 60000), ('tag', 97001, 'beigido', 4.1),
  ('tag', 97001, 'raallasar', 0.5), ('tag', 97001, 'formavaltasar', 0.25), ('tag', 97001, 'beigar', 0.1),
  ('tag', 97001, 'nyomasiv', 30000), ('tag', 97001, 'tnyomasmod', 0.85), ('tag', 97001, 'tfestekmod', 1.1),
  ('tag', 97001, 'thozmod', 1.8), ('tag', 97001, 'fordulatar', 0.8), ('tag', 97001, 'festekar', 0.0363825),
  ('tag', 97001, 'papirx2', 500), ('tag', 97001, 'papirx3', 250), ('tag', 97001, 'papirx4', 0),
  ('tag', 97001, 'nhozalek', 3000), ('tag', 97001, 'biv', 23100), ('tag', 97001, 'ford', 23100),
  ('tag', 97001, 'nyomasido', 0.905882352941176), ('tag', 97001, 'beighoz', 1460),
  ('tag', 97001, 'panyag', 505920), ('tag', 97001, 'lanyag', 14250), ('tag', 97001, 'fanyag', 1681),
  ('tag', 97001, 'elokeszit', 24250), ('tag', 97001, 'nyomas', 338833), ('tag', 97001, 'koteszet', 0),
  ('tag', 97001, 'alvall', 0), ('tag', 97001, 'anyag', 521851),
  ('tagpapir', 97101, 'papiry', 630), ('tagpapir', 97101, 'niv', 12000), ('tagpapir', 97101, 'nhozalek', 2568),
  ('tagpapir', 97101, 'khozalek', 100), ('tagpapir', 97101, 'pld', 6000),
  ('tagpapir', 97102, 'papiry', 630), ('tagpapir', 97102, 'pld', 3327), ('tagpapir', 97102, 'niv', 6654),
  ('tagpapir', 97102, 'nhozalek', 400), ('tagpapir', 97102, 'khozalek', 0),
  ('munka', 9700, 'elokeszit', 24250), ('munka', 9700, 'nyomas', 338833), ('munka', 9700, 'koteszet', 0),
  ('munka', 9700, 'alvall', 0), ('munka', 9700, 'anyag', 521851), ('munka', 9700, 'fixmuv', 102357),
  ('munka', 9700, 'fixanyag', 43683.6), ('munka', 9700, 'fixalv', 0), ('munka', 9700, 'suly', 400),
  ('munka', 9700, 'vastagsag', 0.77);
