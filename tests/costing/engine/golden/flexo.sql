-- One flexo part (technology 40) with the options of the routine: set-up,
-- form change, make-ready, montage and plate making, plate changes, roll
-- changes, a machine extra, percent extra spoilage, partner modifiers, two
-- ink rows (one at its minimum), a laminate priced in EUR, a lamination
-- material with glue, roll finishing with packing into rolls, and cores.
-- Costed by hand from the written formulas below. Installation code 100,
-- MeretValto 1000, gross metres are the printing base, technology switches
-- 33 (roll finishing) and 37 (flexo lamination) on. test_vart holds the
-- expected column values.

-- Press 41: make-ready 0.5 h a plate, set-up 1 h, form change 0.3 h,
-- montage 200 a plate, plate material 0.5 a cm2, plate making 3000, roll
-- change 0.1 h, varnish plate 150, 100 m a minute, set-up spoilage 40 m,
-- make-ready spoilage 10 m a plate, 15 m a roll change, minimum 500 m,
-- 12000 an hour.
insert into gep (kod, nev, beigar, raallasar, formavaltasar, montirar, lanyagar, lemezar, tekercsvaltasar,
                 lakklemez, periv, nyomasora, raallaszu, beighoz, tekercsvaltaszu, minimumar, nyomasar)
values (41, 'Flexo 6', 0.5, 1, 0.3, 200, 0.5, 3000, 0.1,
        150, 100, false, 40, 10, 15, 500, 12000);
insert into hozgep (gep, dbig, szin1) values (41, 0, 5), (41, 2000, 3);
-- The press's extra 7 (kod 501).
insert into flxgepktg (kod, gep, extrakod, nev, beigido, beigzu, nyomasmod, hozmod, muvelet, anyag, alv)
values (501, 41, 7, 'Hideg fólia', 0.2, 25, 0.8, 1.05, 1000, 500, 300);
-- Rewinder 61 (running metres): 20 m set-up spoilage, 8000 an hour,
-- minimum 1500, 50 m a minute, 0.25 h set-up, 0.5 min a roll, 1 min a set.
insert into gep (kod, nev, techkod, raallaszu, nyomasar, minimumarft, periv, nyomasora, raallasar,
                 gep_sebessegtipus, gep_tekercsido, gep_fogasido)
values (61, 'Tekercselő', 62, 20, 8000, 1500, 50, false, 0.25, 0, 0.5, 1);
insert into hozgep (gep, dbig, szin1) values (61, 0, 2);
-- Core 5: 100 a metre, 200 g a metre.
insert into dudak (kod, belso, kulso, x_aktiv, nev, ar, suly) values (5, 76, 80, true, '76 mm', 100, 200);

insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9700, 1, -1, 'flexo arany', 1, 2);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, db, fixpld, henger, vagottx, prody,
                 meretx, merety, palya, szin1, szin2, mutacio, lemezcsere, nobeig, raallaskell, formavaltaskell,
                 montir, masol, hozmod, phozmod, festekmod, pfestekmod, nyomasmod, pnyomasmod, rendelt,
                 rendelesme, phoziv, plushoz, tekercs, papirsuly, papirar, ivesar, laminalas, papirsuly2, papirx2,
                 papirar2, ivesar2, tag_anyageur2, volumen, tag_kiszertipus, dudakod, tekmennypalya,
                 tekmennytipus, tekmennyiseg)
values (97001, 9700, 1, 40, 41, 2, 1, 1, 0, false, 320, 250, 4,
        76.3, 50, 3, 4, 1, 1, 2, true, true, true,
        true, true, 1.1, 1.0, 1.2, 0.9, 0.9, 1, 30000,
        1, false, 1, 300, 80, 600, false, true, 20, 250,
        1000, false, 1, 1.0, 0, 5, 1,
        1, 1000);
insert into szitatag (kod, tag, telitett, terulet, minimum, festekar) values
  (97101, 97001, 50, 4, 0.1, 5000), (97102, 97001, 100, 2, 5, 3000);
insert into taggepktg (kod, tag, extrakod) values (97201, 97001, 7);
insert into flxkasiranyag (kod, tag, nev, vagas, flxkas_modosito, bmeter, flxkas_anyageur, ivesar, papirx,
                           papirsuly, papirar, ragasztosuly, ragasztoar, flxkas_merety)
values (97301, 97001, 'Fólia', 0, 0, 0, true, false, 200, 12, 1500, 3, 2000, 0);
insert into tekfeltag (kod, tag, gep, db, tekfel_kiszereles) values (97401, 97001, 61, 1, true);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- Before the parts (quantities):
--   tfestekmod = 1.2 x 0.9 = 1.08
--   g = inks 0.5 x 4 x 1.08 x 0.77 + 1 x 2 x 1.08 x 0.77 = 3.3264, material 80, laminate 20,
--       lamination row (no widths: t = 1) 12 + glue 3 -> 118.3264
--   pieces (rendelesme 1): labels a repeat n = ceil(3 x 4) = 12,
--       nmeter = ceil(30000 / 12 x 320 / 1000) = 800, db = 30000; the job's pld := 30000
-- The part:
--   binding surcharge: no cost rows, khozalek 0, beighoz 0 (technology 40 has no extra binding spoilage)
--   G1 beigar 0.5; raallasar 1, formavaltasar 0.3 (make-ready needed), beforgar 0; G3 montirar 200
--   G4 lemezar = 0.5 x ceil(320 x 250) / 100 = 400; masolar 3000; tekercsvaltasar 0.1; lakklemez 150
--   G5 nyomasiv = 100, nyomasora false; G6 papiry = vagotty = 320, vagottx 250
--   G7 futo = ceil((320 - 4 x 76.3) / 4 x 1000) / 1000 = ceil(3700) / 1000 = 3.7
--   G8 flmontir = 4 + 1 + 1 = 6 = lemez
--   G9 extra 7: beigido 0.2, beighoz 25, hozmod 1.05, nyomasmod 0.8; MNyomas 1000, MAnyag 500, MAlvall 300
--   G10 thozmod = 1.1 x 1.0 x 1.05 = 1.155; tnyomasmod = min(0.9, 1, 0.8) = 0.8
--   G14 niv = 800
--   K1 band at 800: 5 % (+ plushoz 1 as percent) = 6; K2 l = 800 x 6 / 100 + 25 = 73
--   K3 set-up: l = 113, T = 0.2 + 1 = 1.2
--   K4 make-ready: l += (6 + 2) x 10 = 193, T += 8 x 0.5 = 5.2
--   K5 rolls ceil(800 / 300) = 3: l += 2 x 15 = 223, T += 2 x 0.1 = 5.4
--   K6 nhozalek = ceil(1.155 x 223) = ceil(257.565) = 258
--   K7 finishing spoilage at 800 m: rewinder band 2 %: (20 + 800 x 2 / 100 + 0) x 1 = 36 -> khozalek 36;
--      the finishing row takes gepar 8000, minimumarft 1500, sebesseg 50, raallas 0.25
--   K8 bmeter = biv = 800 + 36 + 258 = 1094
--   K9 ford = ceil(max(1094, 500)) = 1094; K10 nyomasiv = ceil(100 x 0.8) = 80
--   K11 nyomasar 12000, beigido 5.4; K12 nyomasido = 1094 / (80 x 60) = 0.2279166667
--   K13 finishing: m = 1094, time 1094 / (50 x 60) = 0.3646667; rolls of 1000 pieces on 1 lane:
--       k_tek_db = 30000 / 1000 = 30; + 0.5 x 30 / 60 = 0.25; + 1 x ceil(30 / (3 / 1)) / 60 = 0.1666667
--       -> 0.7813333; MKoteszet = 8000 x (0.25 + 0) + max(0.7813333 x 8000 = 6250.667, 1500) = 8250.667
--   K14 MNyomas += ceil((0.2279166667 + 5.4) x 12000) = 67535 -> 68535
--   K15 S = 6 x 200 + 8 x 3000 = 25200; K16 MElokeszit 25200, lanyag = ceil(8 x 400) = 3200
--   K17 inks: 1094 x 0.25 = 273.5 m2; row 1: 273.5 x 4 x 0.5 x 1.08 / 1000 = 0.59076 kg;
--       row 2: 273.5 x 2 x 1 x 1.08 / 1000 = 0.59076, below its minimum: 5 kg
--       s = 5000 x 0.59076 + 3000 x 5 = 17953.8; K18 fanyag = ceil(2 x 17953.8) = 35908
--   K19 papirx = 250
--   K20 material: ceil(1094 / 1 x 0.25) = 274 m2 x 80 / 1000 x 600 = 13152;
--       laminate in EUR: 2 x 1094 x 0.25 = 547 x 20 / 1000 x 1000 = 10940 -> panyag 24092;
--       laminate weight 0.02 x 0.0763 x 0.05 x 30000 = 2.289 kg
--   K21 lamination row: vagas 0 -> 1, modifier 0 -> 1, bmeter = ceil(836 / 1 x 1) = 836;
--       836 x 0.2 x 0.012 x 1500 x 2 (EUR) = 6019.2; glue ceil(836 x 0.2 x 0.003) = 1 kg x 2000
--       -> panyag 32111.2
--   K22 cores: 30 rolls, core (1 x 50 + 0) / 1000 = 0.05 m: weight 30 x 0.2 x 0.05 = 0.3 kg,
--       MAnyag += 30 x 0.05 x 100 = 150; dudaszel 100
--   K23 FixAnyag 3200; MAnyag += 35908 + 3200 + 32111.2 -> 500 + 150 + 71219.2 = 71869.2
--   K24 papiry = vagotty = 1000
--   weight: 30000 x 0.0763 x 118.3264 / 1000 x 0.05 = 13.5424565 kg; total 16.13, above 10 rounded up: 17
--   thickness 80 x (1 / 1000 x 2 / 2) = 0.08; pages "2"
insert into test_vart values
  ('tag', 97001, 'fixpld', 1), ('tag', 97001, 'tfestekmod', 1.08), ('tag', 97001, 'nmeter', 800),
  ('tag', 97001, 'db', 30000), ('tag', 97001, 'palya', 3), ('tag', 97001, 'vagas', 1),
  ('tag', 97001, 'beigar', 0.5), ('tag', 97001, 'raallasar', 1), ('tag', 97001, 'formavaltasar', 0.3),
  ('tag', 97001, 'beforgar', 0), ('tag', 97001, 'montirar', 200), ('tag', 97001, 'lemezar', 400),
  ('tag', 97001, 'masolar', 3000), ('tag', 97001, 'tekercsvaltasar', 0.1), ('tag', 97001, 'lakklemez', 150),
  ('tag', 97001, 'nyomasiv', 80), ('tag', 97001, 'nyomasora', 0), ('tag', 97001, 'vagottx', 250),
  ('tag', 97001, 'vagotty', 1000), ('tag', 97001, 'papiry', 1000), ('tag', 97001, 'futo', 3.7),
  ('tag', 97001, 'flmontir', 6), ('tag', 97001, 'lemez', 6), ('tag', 97001, 'thozmod', 1.155),
  ('tag', 97001, 'tnyomasmod', 0.8), ('tag', 97001, 'niv', 800), ('tag', 97001, 'nhozalek', 258),
  ('tag', 97001, 'khozalek', 36), ('tag', 97001, 'beighoz', 0), ('tag', 97001, 'bmeter', 1094), ('tag', 97001, 'biv', 1094),
  ('tag', 97001, 'ford', 1094), ('tag', 97001, 'nyomasar', 12000), ('tag', 97001, 'beigido', 5.4),
  ('tag', 97001, 'nyomasido', 0.22791666666666666), ('tag', 97001, 'lanyag', 3200),
  ('tag', 97001, 'fanyag', 35908), ('tag', 97001, 'papirx', 250), ('tag', 97001, 'panyag', 32111.2),
  ('tag', 97001, 'duda', 30), ('tag', 97001, 'dudaszel', 100),
  ('tag', 97001, 'elokeszit', 25200), ('tag', 97001, 'nyomas', 68535),
  ('tag', 97001, 'koteszet', 8250.666666666667), ('tag', 97001, 'alvall', 300), ('tag', 97001, 'anyag', 71869.2),
  ('szitatag', 97101, 'festekkg', 0.59076), ('szitatag', 97102, 'festekkg', 5),
  ('taggepktg', 97201, 'beigido', 0.2), ('taggepktg', 97201, 'beighoz', 25), ('taggepktg', 97201, 'nyomasmod', 0.8),
  ('taggepktg', 97201, 'hozmod', 1.05), ('taggepktg', 97201, 'muvelet', 1000), ('taggepktg', 97201, 'anyag', 500),
  ('taggepktg', 97201, 'alv', 300), ('taggepktg', 97201, 'gepktg', 501),
  ('flxkasiranyag', 97301, 'vagas', 1), ('flxkasiranyag', 97301, 'flxkas_modosito', 1),
  ('flxkasiranyag', 97301, 'bmeter', 836),
  ('tekfeltag', 97401, 'gepar', 8000), ('tekfeltag', 97401, 'minimumarft', 1500), ('tekfeltag', 97401, 'sebesseg', 50),
  ('tekfeltag', 97401, 'nyomasora', 0), ('tekfeltag', 97401, 'raallas', 0.25), ('tekfeltag', 97401, 'm', 1094),
  ('tekfeltag', 97401, 'tekfel_nyomasido', 0.7813333333333333),
  ('munka', 9700, 'pld', 30000), ('munka', 9700, 'elokeszit', 25200), ('munka', 9700, 'nyomas', 68535),
  ('munka', 9700, 'koteszet', 8250.666666666667), ('munka', 9700, 'alvall', 300), ('munka', 9700, 'anyag', 71869.2),
  ('munka', 9700, 'kulonktg', 0), ('munka', 9700, 'fixmuv', 25200), ('munka', 9700, 'fixanyag', 3200),
  ('munka', 9700, 'suly', 17), ('munka', 9700, 'vastagsag', 0.08);

-- Presses of the worked cases (not part of the golden part):
-- 44 has a flat 3 % spoilage band, 15 m and 0.1 h a roll change, 100 m a minute;
-- 45 is a hybrid flexo and offset press with offset plates of 800;
-- 42 is an offset roll press of 150 turns a minute, plates of 900.
insert into gep (kod, nev, beigar, montirar, lanyagar, lemezar, tekercsvaltasar, periv, tekercsvaltaszu, nyomasar)
values (44, 'Flexo sima', 0.5, 200, 0.5, 3000, 0.1, 100, 15, 6000);
insert into hozgep (gep, dbig, szin1) values (44, 0, 3);
insert into gep (kod, nev, montirar, lanyagar, lemezar, periv, nyomasar, kgep_hibrid, lemezar2)
values (45, 'Hibrid', 200, 0.5, 3000, 100, 6000, true, 800);
insert into gep (kod, nev, montirar, lanyagar, lemezar, periv, nyomasar)
values (42, 'Ofszet tekercs', 100, 900, 2500, 150, 9000);

-- The part of the worked cases: 1000 m on one lane, 4 colours, one ink row.
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9790, 1, -1, 'flexo esetek', 1, 2);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, db, fixpld, henger, vagottx, prody,
                 meretx, merety, palya, szin1, szin2, montir, masol, hozmod, phozmod, festekmod, pfestekmod,
                 nyomasmod, pnyomasmod, rendelt, rendelesme, phoziv, plushoz, papirsuly, papirar, volumen,
                 tag_kiszertipus)
values (97901, 9790, 1, 40, 44, 2, 1, 1, 0, false, 300, 200, 3,
        95, 40, 1, 4, 0, true, true, 1, 1, 1, 1,
        1, 1, 1000, 0, false, 2, 80, 600, 1,
        1);
insert into szitatag (kod, tag, telitett, terulet, minimum, festekar) values (97911, 97901, 100, 1, 0, 1000);

-- A mixed job twice, the parts in the two orders: a flexo part of 30000
-- pieces that sets the job's copies, and an offset roll part that prices
-- the job's copies.
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9720, 1, -1, 'flexo elol', 1, 2),
                                                                   (9730, 1, -1, 'ofszet elol', 1, 2);
create temp table t_tag as select * from tag where kod=97901;
update t_tag set kod=97501, munka=9720, rendelesme=1, rendelt=30000;
insert into tag select * from t_tag;
update t_tag set kod=97602, munka=9730;
insert into tag select * from t_tag;
update t_tag set kod=97502, munka=9720, techkod=43, gep=42, prody=4, meretx=50, futo=3, palya=2, henger=0;
insert into tag select * from t_tag;
update t_tag set kod=97601, munka=9730;
insert into tag select * from t_tag;
drop table t_tag;
