-- One offset roll part (technology 43) with set-up, make-ready, a plate
-- change, montage and plate making, a machine extra, extra spoilage in
-- metres, one ink row at its minimum, roll finishing on a machine that
-- works in cycles of pieces, and cores. Costed by hand from the written
-- formulas below. Installation code 100, MeretValto 1000, gross metres are
-- the printing base, technology switch 33 (roll finishing) on. test_vart
-- holds the expected column values.

-- Press 46: make-ready 0.4 h a plate, set-up 0.8 h, montage 100 a plate,
-- plate material 900 a plate, plate making 2500, roll change 0.1 h,
-- 150 turns a minute, set-up spoilage 30 m, make-ready 20 m a plate,
-- 10 m a roll change, minimum 300 m, 9000 an hour.
insert into gep (kod, nev, beigar, raallasar, formavaltasar, montirar, lanyagar, lemezar, tekercsvaltasar,
                 lakklemez, periv, nyomasora, raallaszu, beighoz, tekercsvaltaszu, minimumar, nyomasar)
values (46, 'Ofszet tekercs', 0.4, 0.8, 0.2, 100, 900, 2500, 0.1,
        50, 150, false, 30, 20, 10, 300, 9000);
insert into hozgep (gep, dbig, szin1) values (46, 0, 4), (46, 1000, 2);
insert into flxgepktg (kod, gep, extrakod, nev, beigido, beigzu, nyomasmod, hozmod, muvelet, anyag, alv)
values (601, 46, 3, 'Lakk', 0.1, 10, 0.9, 1.1, 400, 200, 0);
-- Finishing machine 63 in cycles of pieces: 10 m set-up spoilage, 5000 an
-- hour, minimum 800, 2000 cycles an hour, 0.2 h set-up.
insert into gep (kod, nev, techkod, raallaszu, nyomasar, minimumarft, periv, nyomasora, raallasar,
                 gep_sebessegtipus)
values (63, 'Daraboló', 63, 10, 5000, 800, 2000, true, 0.2, 1);
insert into hozgep (gep, dbig, szin1) values (63, 0, 1);
insert into dudak (kod, belso, kulso, x_aktiv, nev, ar, suly) values (6, 40, 44, true, '40 mm', 80, 150);

insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9800, 1, -1, 'ofszet tekercs arany', 10000, 1.5);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, db, fixpld, prody, meretx, merety, futo,
                 palya, vagottx, szin1, szin2, mutacio, lemezcsere, nobeig, raallaskell, formavaltaskell, montir,
                 masol, hozmod, phozmod, festekmod, pfestekmod, nyomasmod, pnyomasmod, phoziv, plushoz, tekercs,
                 papirsuly, papirar, ivesar, volumen, tag_kiszertipus, dudakod, tekmennypalya, palyakoz,
                 tekmennytipus, tekmennyiseg)
values (98001, 9800, 1, 43, 46, 4, 1, 1, 0, false, 4, 50, 30, 3,
        2, 200, 4, 0, 0, 1, true, true, false, true,
        true, 1, 1, 1, 1, 1, 1, true, 5, 500,
        70, 700, false, 1.2, 0, 6, 2, 3,
        1, 2500);
insert into szitatag (kod, tag, telitett, terulet, minimum, festekar) values (98101, 98001, 40, 1.5, 0.2, 4000);
insert into taggepktg (kod, tag, extrakod) values (98201, 98001, 3);
insert into tekfeltag (kod, tag, gep, db, tekfeltag_pldutem) values (98401, 98001, 63, 1, 4);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

--  3 fixpld, db = the job's 10000
-- G1 beigar 0.4, raallasar 0.8, formavaltasar 0, beforgar 0, montirar 100
-- G2 lemezar 900 (per plate), masolar 2500, tekercsvaltasar 0.1, lakklemez 50
-- G3 nyomasiv 150, nyomasora false
-- G4 papiry = 4 x (3 + 50) = 212, vagotty 212, papirx 200
-- G5 flmontir = lemez = 4
-- G6 extra 3: T 0.1, E 10, q 1.1, v 0.9; MNyomas 400, MAnyag 200
-- G7 thozmod 1.1, tfestekmod 1, tnyomasmod = min(1, 1, 0.9) = 0.9
-- G8 labels a repeat n = ceil(2 x 4) = 8: niv = ceil(ceil(10000 / 8) x 212 / 1000) = ceil(265) = 265
--  5 binding surcharge: no cost rows; the extra 5 m (phoziv) of every technology but 40:
--    khozalek = 5, beighoz = 0 + 0 + 5 = 5 (from 0 at each costing)
-- K1 band at 265: 4 %; extra in metres: l = 265 x 4 / 100 + 10 + 5 = 25.6
-- K2 set-up: l = 55.6, T = 0.9; make-ready (4 + 1) x 20: l = 155.6, T += 5 x 0.4 = 2.9;
--    rolls ceil(265 / 500) = 1: no change
-- K3 nhozalek = ceil(1.1 x 155.6) = ceil(171.16) = 172;
--    finishing spoilage: band 1 %: (10 + 265 x 1 / 100 + 0) x 1 = 12.65 -> khozalek 5 + 13 = 18;
--    the finishing row takes gepar 5000, minimumarft 800, sebesseg 2000, nyomasora true, raallas 0.2
-- K4 biv = 265 + 18 + 172 = 455; K5 ford = ceil(max(455, 300)) = 455
-- K6 nyomasiv = ceil(150 x 212 / 1000 x 0.9) x 60 = ceil(28.62) x 60 = 1740 m an hour
-- K7 nyomasar 9000, beigido 2.9, nyomasido = 455 / 1740 = 0.2614942529
-- K8 MNyomas += ceil((0.2614942529 + 2.9) x 9000) = ceil(28453.45) = 28454 -> 28854
-- K9 finishing in cycles of 4: m = 10000 / 4 = 2500, 2500 / 2000 = 1.25 h;
--    MKoteszet = 5000 x (0.2 + 0) + max(1.25 x 5000, 800) = 1000 + 6250 = 7250
-- K10 montage 4 x 100 = 400; K11 plates (4 + 1) x 2500 = 12500 -> MElokeszit 12900,
--    lanyag = ceil(5 x 900) = 4500
-- K12 ink: 455 x 0.2 x 1.5 x 0.4 x 1 / 1000 = 0.0546 kg, minimum 0.2: s = 0.2 x 4000 = 800
-- K13 fanyag = ceil(1.5 x 800) = 1200
-- K14 material: ceil(455 / 1 x 0.2) = 91 m2 x 70 / 1000 x 700 = 4459 = panyag;
--    cores: rolls of 2500 on 2 lanes: 10000 / 2500 = 4 rolls, core (2 x 30 + 1 x 3) / 1000 = 0.063 m:
--    weight 4 x 0.15 x 0.063 = 0.0378 kg, MAnyag += 4 x 0.063 x 80 = 20.16; dudaszel 80
-- K15 FixAnyag 4500; MAnyag += 1200 + 4500 + 4459 -> 200 + 20.16 + 10159 = 10379.16
--  8 weight 10000 x 0.05 x 70 / 1000 x 0.03 = 1.05 kg; total 1.0878 -> 1.1 (tenths below 10)
--  9 thickness 70 x (1.2 / 1000 x 4 / 2) = 0.168 -> 0.17; 10 pages "2"
insert into test_vart values
  ('tag', 98001, 'fixpld', 1), ('tag', 98001, 'db', 10000), ('tag', 98001, 'beigar', 0.4),
  ('tag', 98001, 'raallasar', 0.8), ('tag', 98001, 'formavaltasar', 0), ('tag', 98001, 'beforgar', 0),
  ('tag', 98001, 'montirar', 100), ('tag', 98001, 'lemezar', 900), ('tag', 98001, 'masolar', 2500),
  ('tag', 98001, 'tekercsvaltasar', 0.1), ('tag', 98001, 'lakklemez', 50), ('tag', 98001, 'nyomasora', 0),
  ('tag', 98001, 'papiry', 212), ('tag', 98001, 'vagotty', 212), ('tag', 98001, 'papirx', 200),
  ('tag', 98001, 'flmontir', 4), ('tag', 98001, 'lemez', 4), ('tag', 98001, 'thozmod', 1.1),
  ('tag', 98001, 'tfestekmod', 1), ('tag', 98001, 'tnyomasmod', 0.9), ('tag', 98001, 'niv', 265),
  ('tag', 98001, 'vagas', 1), ('tag', 98001, 'nhozalek', 172), ('tag', 98001, 'khozalek', 18), ('tag', 98001, 'beighoz', 5),
  ('tag', 98001, 'biv', 455), ('tag', 98001, 'ford', 455), ('tag', 98001, 'nyomasiv', 1740),
  ('tag', 98001, 'nyomasar', 9000), ('tag', 98001, 'beigido', 2.9),
  ('tag', 98001, 'nyomasido', 0.26149425287356323), ('tag', 98001, 'lanyag', 4500),
  ('tag', 98001, 'fanyag', 1200), ('tag', 98001, 'panyag', 4459), ('tag', 98001, 'duda', 4),
  ('tag', 98001, 'dudaszel', 80),
  ('tag', 98001, 'elokeszit', 12900), ('tag', 98001, 'nyomas', 28854), ('tag', 98001, 'koteszet', 7250),
  ('tag', 98001, 'alvall', 0), ('tag', 98001, 'anyag', 10379.16),
  ('szitatag', 98101, 'festekkg', 0.2),
  ('taggepktg', 98201, 'beigido', 0.1), ('taggepktg', 98201, 'beighoz', 10), ('taggepktg', 98201, 'hozmod', 1.1),
  ('taggepktg', 98201, 'nyomasmod', 0.9), ('taggepktg', 98201, 'muvelet', 400), ('taggepktg', 98201, 'anyag', 200),
  ('taggepktg', 98201, 'gepktg', 601),
  ('tekfeltag', 98401, 'gepar', 5000), ('tekfeltag', 98401, 'minimumarft', 800), ('tekfeltag', 98401, 'sebesseg', 2000),
  ('tekfeltag', 98401, 'nyomasora', 1), ('tekfeltag', 98401, 'raallas', 0.2), ('tekfeltag', 98401, 'm', 2500),
  ('tekfeltag', 98401, 'tekfel_nyomasido', 1.25),
  ('munka', 9800, 'pld', 10000), ('munka', 9800, 'elokeszit', 12900), ('munka', 9800, 'nyomas', 28854),
  ('munka', 9800, 'koteszet', 7250), ('munka', 9800, 'alvall', 0), ('munka', 9800, 'anyag', 10379.16),
  ('munka', 9800, 'kulonktg', 0), ('munka', 9800, 'fixmuv', 12900), ('munka', 9800, 'fixanyag', 4500),
  ('munka', 9800, 'suly', 1.1), ('munka', 9800, 'vastagsag', 0.17);
