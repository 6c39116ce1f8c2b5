-- Roll parts costed by hand from the written formulas: one digital roll part
-- (technology 42) with machine extras, a roll change, roll finishing and
-- cores, one unprinted roll part (technology 46) with laminate, lamination
-- materials priced in EUR and roll finishing by pieces, and two mixed jobs
-- with the same parts in the two orders. Installation 100, MeretValto 1000;
-- switches 32 (machine extras), 33 (roll finishing) and 37 (lamination) on.

-- digital press: priced by m2 (nyomasora false), not per colour
insert into gep (kod, nev, techkod, szinenkent, maxy, raallasar, montirar, raallaszu, tekercsvaltasar, tekercsvaltaszu,
                 nyomasora, minimumar, nyomasar, periv, turbo, beigido, nyomasido)
values (42, 'Digit tekercs', 42, false, 330, 2000, 1500, 10, 500, 5, false, 50, 0, 0, false, 0.25, 20);
insert into gepar (gep, ivtol, ar1) values (42, 0, 100), (42, 100, 80);
insert into hozgep (gep, dbig, szin1) values (42, 0, 2), (42, 1000, 1);
-- the press's offered extras
insert into flxgepktg (kod, gep, extrakod, beigido, beigzu, nyomasmod, hozmod, muvelet, anyag, alv)
values (4201, 42, 7, 0.5, 15, 0.8, 1.2, 1000, 200, 0), (4202, 42, 8, 0.1, 0, 0.9, 1, 300, 0, 100);
-- roll finishing by running metres (techkod 62), speed per minute
insert into gep (kod, nev, techkod, raallaszu, nyomasar, minimumarft, periv, nyomasora, raallasar, gep_sebessegtipus,
                 gep_tekercsido, gep_fogasido)
values (62, 'Tekercsvágó', 62, 20, 6000, 3000, 100, false, 0.5, 0, 0, 0);
insert into hozgep (gep, dbig, szin1) values (62, 0, 3);
insert into flxgepktg (kod, gep, extrakod, beigido, beigzu, nyomasmod, hozmod, muvelet, anyag, alv)
values (6201, 62, 5, 0.25, 10, 0.5, 2, 400, 0, 0);
-- roll finishing by pieces (techkod 60), pieces per lane per hour
insert into gep (kod, nev, techkod, raallaszu, nyomasar, minimumarft, periv, nyomasora, raallasar, gep_sebessegtipus)
values (63, 'Darabos feldolgozó', 60, 5, 8000, 6000, 500, false, 0.25, 2);
insert into hozgep (gep, dbig, szin1) values (63, 0, 10);
insert into dudak (kod, nev, belso, kulso, ar, suly) values (1, '76', 76, 80, 100, 400);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- ---- digital roll 42001: 5000 copies, 100 x 50 mm labels, gap 3 mm, 4 across
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (4200, 1, -1, 'digit tekercs', 5000, 1);
insert into tag (kod, munka, tipus, techkod, gep, db, fixpld, oldal, maxoldal, palya, meretx, merety, futo, szin1,
                 vagottx, vagas, raallaskell, montir, tekercs, plushoz, papirsuly, papirar, ivesar, dudakod,
                 tekmennytipus, tekmennyiseg, tekmennypalya, palyakoz)
values (42001, 4200, 1, 42, 42, 1, false, 1, 4, 4, 100, 50, 3, 4,
        250, 1, true, true, 100, 5, 80, 0.5, false, 1, 1, 1000, 1, 0);
insert into taggepktg (kod, tag, extrakod) values (42101, 42001, 7), (42102, 42001, 8), (42103, 42001, 99),
                                                  (42104, -42001, 5);
insert into tekfeltag (kod, tag, gep, db) values (42201, 42001, 62, 1);
-- not per colour: sw false, prody 1; Tagpld = 5000 x 1
-- niv = ceil(103 x ceil(5000 / 4) / 1000) = ceil(128.75) = 129
-- no cost rows: surcharges 0; khozalek = round(0 + 0) + plushoz 5 = 5
-- finishing spoilage: x = 1 x 129; finishing extra 5: hours 0.25, r = 10, q = 2, v = 0.5, MNyomas 400
--   p = 3 (band 0), (20 + 129 x 3 / 100 + 10) x 2 = 67.74 -> ceil 68; khozalek = 73
--   row: gepar 6000, minimumarft 3000, sebesseg max(100, 1) x 0.5 = 50, raallas 0.5
-- raallasar 2000, montirar 1500, papiry = vagotty = 1000, papirx 250
-- extras 7 and 8 (99 has no offer): m = 0.6, E = 15, q = 1.2, v = min(0.8, 0.9) = 0.8;
--   MNyomas 1000 + 300, MAnyag 200, MAlvall 100
-- t = 129 x 2 / 100 x 1.2 + 15 + raallaszu 10 = 28.096; rolls ceil(129 / 100) = 2: t += 5, MNyomas += 500
-- nhozalek = round(33.096 + 0.01) = 33; biv = 129 + 73 + 33 = 235
-- finishing: m = 235 metres, time 235 / (50 x 60) = 0.0783333, cost 6000 x (0.5 + 0.25) + max(470, 3000) = 7500
-- price: ford = ceil(max(235, 50)) = 235 -> m2 ceil(0.25 x 235) = 59; nyomasar = 4 x 0.8 x 100 = 320
--   MNyomas += 59 x 320 + 2000 + 0.6 = 20880.6
-- montage: MElokeszit 1500; beigido 0.25, nyomasido 235 / 20 / 60 = 0.1958333
-- material: ceil(235 x 0.25) = 59 m2 x 80 / 1000 x 0.5 = 2.36
-- cores: 1000 per roll, ceil(5000 / 1000) = 5 cores of 0.05 m: MAnyag 5 x 0.05 x 100 = 25, weight 5 x 0.4 x 0.05 = 0.1
-- weight 5000 x 0.1 x 80 / 1000 x 0.05 = 2 + 0.1 = 2.1 (one decimal below 10)
-- MNyomas 400 + 1300 + 500 + 20880.6 = 23080.6, MAnyag 200 + 25 + 2.36 = 227.36
insert into test_vart values
  ('tag', 42001, 'prody', 1), ('tag', 42001, 'sw::int', 0), ('tag', 42001, 'niv', 129), ('tag', 42001, 'khozalek', 73),
  ('tag', 42001, 'nhozalek', 33), ('tag', 42001, 'biv', 235), ('tag', 42001, 'raallasar', 2000),
  ('tag', 42001, 'montirar', 1500), ('tag', 42001, 'papirx', 250), ('tag', 42001, 'papiry', 1000),
  ('tag', 42001, 'vagotty', 1000), ('tag', 42001, 'tekercsvaltasar', 500), ('tag', 42001, 'nyomasiv', 1),
  ('tag', 42001, 'ford', 59), ('tag', 42001, 'nyomasar', 320), ('tag', 42001, 'beigido', 0.25),
  ('tag', 42001, 'nyomasido', 0.19583333333333333), ('tag', 42001, 'panyag', 2.36), ('tag', 42001, 'duda', 5),
  ('tag', 42001, 'dudaszel', 100), ('tag', 42001, 'elokeszit', 1500), ('tag', 42001, 'nyomas', 23080.6),
  ('tag', 42001, 'koteszet', 7500), ('tag', 42001, 'alvall', 100), ('tag', 42001, 'anyag', 227.36),
  ('taggepktg', 42101, 'beigido', 0.5), ('taggepktg', 42101, 'beighoz', 15), ('taggepktg', 42101, 'gepktg', 4201),
  ('taggepktg', 42101, 'muvelet', 1000), ('taggepktg', 42101, 'anyag', 200), ('taggepktg', 42101, 'hozmod', 1.2),
  ('taggepktg', 42102, 'nyomasmod', 0.9), ('taggepktg', 42102, 'alv', 100), ('taggepktg', 42102, 'gepktg', 4202),
  ('taggepktg', 42103, 'muvelet', 0), ('taggepktg', 42104, 'gepktg', 6201), ('taggepktg', 42104, 'beighoz', 10),
  ('tekfeltag', 42201, 'gepar', 6000), ('tekfeltag', 42201, 'minimumarft', 3000), ('tekfeltag', 42201, 'sebesseg', 50),
  ('tekfeltag', 42201, 'raallas', 0.5), ('tekfeltag', 42201, 'm', 235),
  ('tekfeltag', 42201, 'tekfel_nyomasido', 0.07833333333333334),
  ('munka', 4200, 'elokeszit', 1500), ('munka', 4200, 'nyomas', 23080.6), ('munka', 4200, 'koteszet', 7500),
  ('munka', 4200, 'alvall', 100), ('munka', 4200, 'anyag', 227.36), ('munka', 4200, 'fixmuv', 1500),
  ('munka', 4200, 'suly', 2.1);

-- ---- unprinted roll 46001: 2000 pieces on 2 lanes, 60 x 40 mm, gap 4 mm, rate 400
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (4600, 1, -1, 'nyomatlan', 777, 400);
insert into tag (kod, munka, tipus, techkod, db, fixpld, oldal, maxoldal, rendelesme, rendelt, palya, prody, meretx, merety,
                 futo, vagottx, vagas, plushoz, papirsuly, papirar, ivesar, tag_anyageur, laminalas, papirsuly2,
                 papirx2, papirar2, ivesar2)
values (46001, 4600, 1, 46, 1, false, 1, 1, 1, 2000, 2, 1, 60, 40, 4, 330, 1, 6, 80, 2, false, 1, true, 20,
        300, 10, true);
insert into taggepktg (kod, tag, extrakod) values (46101, 46001, 7);
insert into tekfeltag (kod, tag, gep, db, tekfeltag_pldutem) values (46201, 46001, 63, 2, 4);
insert into flxkasiranyag (kod, tag, vagas, flxkas_modosito, bmeter, flxkas_anyageur, ivesar, papirx, papirsuly,
                           papirar, ragasztosuly, ragasztoar, flxkas_merety)
values (46301, 46001, 0, 2, 0, true, false, 300, 30, 1.5, 10, 1200, 20);
-- grammage: 80 + laminate 20 + lamination (20 / 40 = 0.5) x (30 + 10) = 120
-- quantity (pieces): fixpld, henger 1000, n = ceil(2 x 1) = 2, nmeter = ceil(2000 / 2 x 1000 / 1000) = 1000,
--   db 2000; the job's pld becomes 2000 before the parts are costed; Tagpld = 1 x 2000
-- niv = ceil(ceil(2000 / 2) x 64 / 1000) = 64
-- khozalek = round(0 + 0) + 6; finishing spoilage x = 2 x 64 = 128, no extras, p = 10:
--   (5 + 128 x 10 / 100) x 1 = 17.8 -> 18; khozalek 24; row: gepar 8000, minimumarft 6000, sebesseg 500,
--   raallas 0.25
-- papirx 330; the part's extra 7 has no offer (no machine): nothing
-- nhozalek 0, biv 88, ford = ceil(0.33 x 88) = ceil(29.04) = 30, nyomasiv 1, nyomasar 0
-- finishing: pieces 2000 / 4 = m 500, speed type 2: 2000 / 2 lanes / 500 = 2 h;
--   MKoteszet 8000 x 0.25 + max(2 x 8000, 6000) = 18000
-- material: ceil(88 x 0.33) = 30 m2 x 80 / 1000 x 2 EUR x 400 = 1920; laminate ceil(88 x 0.3 x 10) = 264
--   (weight 20 / 1000 x 0.06 x 0.04 x 2000 = 0.096)
-- lamination: vagas 0 -> 1, bmeter = ceil(88 / 1 x 2) = 176;
--   material 176 x 0.3 x 30 / 1000 x 1.5 x 400 = 950.4 (not rounded), glue ceil(176 x 0.3 x 10 / 1000) = 1 kg x 1200
-- panyag 1920 + 264 + 950.4 + 1200 = 4334.4
-- weight 2000 x 0.06 x 120 / 1000 x 0.04 = 0.576 + 0.096 = 0.672 -> 0.7
insert into test_vart values
  ('tag', 46001, 'fixpld::int', 1), ('tag', 46001, 'henger', 1000), ('tag', 46001, 'nmeter', 1000), ('tag', 46001, 'db', 2000),
  ('tag', 46001, 'niv', 64), ('tag', 46001, 'khozalek', 24), ('tag', 46001, 'nhozalek', 0), ('tag', 46001, 'biv', 88),
  ('tag', 46001, 'papirx', 330), ('tag', 46001, 'papiry', 1000), ('tag', 46001, 'vagotty', 1000),
  ('tag', 46001, 'ford', 30), ('tag', 46001, 'nyomasiv', 1), ('tag', 46001, 'nyomasar', 0),
  ('tag', 46001, 'panyag', 4334.4), ('tag', 46001, 'elokeszit', 0), ('tag', 46001, 'nyomas', 0),
  ('tag', 46001, 'koteszet', 18000), ('tag', 46001, 'anyag', 4334.4),
  ('taggepktg', 46101, 'gepktg', 0),
  ('tekfeltag', 46201, 'gepar', 8000), ('tekfeltag', 46201, 'minimumarft', 6000), ('tekfeltag', 46201, 'sebesseg', 500),
  ('tekfeltag', 46201, 'raallas', 0.25), ('tekfeltag', 46201, 'm', 500), ('tekfeltag', 46201, 'tekfel_nyomasido', 2),
  ('flxkasiranyag', 46301, 'vagas', 1), ('flxkasiranyag', 46301, 'flxkas_modosito', 2),
  ('flxkasiranyag', 46301, 'bmeter', 176),
  ('munka', 4600, 'pld', 2000), ('munka', 4600, 'koteszet', 18000), ('munka', 4600, 'anyag', 4334.4),
  ('munka', 4600, 'nyomas', 0), ('munka', 4600, 'suly', 0.7);

-- ---- mixed jobs: a digital roll part whose copies follow the job's copies and the unprinted part above
-- (without finishing and lamination), in the two orders of the part keys
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (4700, 1, -1, 'vegyes 1', 100, 400),
                                                                  (4800, 1, -1, 'vegyes 2', 100, 400);
insert into tag (kod, munka, tipus, techkod, gep, db, fixpld, oldal, maxoldal, palya, meretx, merety, futo, szin1,
                 vagottx, vagas, papirsuly, papirar, ivesar)
values (47001, 4700, 1, 42, 42, 1, false, 1, 4, 4, 100, 50, 3, 4, 250, 1, 80, 0.5, false),
       (48002, 4800, 1, 42, 42, 1, false, 1, 4, 4, 100, 50, 3, 4, 250, 1, 80, 0.5, false);
insert into tag (kod, munka, tipus, techkod, db, fixpld, oldal, maxoldal, rendelesme, rendelt, palya, prody, meretx, merety,
                 futo, vagottx, vagas, papirsuly, papirar, ivesar)
values (47002, 4700, 1, 46, 1, false, 1, 1, 1, 2000, 2, 1, 60, 40, 4, 330, 1, 80, 2, false),
       (48001, 4800, 1, 46, 1, false, 1, 1, 1, 2000, 2, 1, 60, 40, 4, 330, 1, 80, 2, false);
