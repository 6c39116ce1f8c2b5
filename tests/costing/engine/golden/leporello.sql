-- One leporello part (technology 12) on two webs with a lead-off mode and finishing step 3
-- four times, costed by hand from the written formulas. Installation 100.
insert into gep (kod, nev, montirar, lanyagar, lemezar, periv, nyomasar, raallasar, formavaltasar, palyabeigido,
                 palyabeigzu, raallaszu, formavaltaszu, beighoz, maxy, minimumar, werk)
values (31, 'Leporelló', 100, 200, 300, 6000, 9000, 0.5, 0.2, 0.1, 50, 100, 40, 20, 24, 1000, 4);
insert into hozgep (gep, dbig, szin1) values (31, 0, 2);
insert into levezetes (kod, nev, nyomasmod, hozmod, beigido, beigiv) values (1, 'Hajtogatott', 0.8, 1.5, 0.3, 30);
insert into leporellobeig (gep, beigkod, lehet, beigido, beigiv, nyomasmod, hozmod) values (31, 3, true, 0.1, 10, 1, 1);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9900, 1, -1, 'leporelló', 5000, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, fixpld, raallaskell, formavaltaskell, nobeig,
                 beigar, levezetes, lep3, lep3db, hajtascoll, mutacio, montir, masol, nyomasmod, hozmod)
values (99001, 9900, 1, 12, 31, 2, 2, 1, false, true, true, true, 0.05, 1, true, 4, 12, 1, true, true, 1, 1);
insert into tagpapir (kod, tag, szin1, szin2, papirnev, papirsuly, papirx, papirar)
values (99101, 99001, 4, 0, 'Offset', 60, 240, 400000), (99102, 99001, 1, 1, 'Offset', 60, 240, 400000);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);
-- forms 1, NIv = 1 x 5000 = 5000, KHozalek 0; B1 NyomasIv 6000, NyomasAr 9000
-- webs: colours 5 + 1, page slot 1 += 4; papiry = ceil(12 x 25.4) = 305; lemez = flmontir = 1 + 6 = 7
-- make-ready time 0.5 + 1 x 0.2 + 7 x 0.05 = 1.05; lead-off: tnyomasmod min(1, 0.8), thozmod 1.5,
--   + 0.3, E 30; step 3: + 0.1 x 4, E + 10; second web: + 0.1, E + 50 -> beigido 1.85, E 90
-- two webs: papirnev "Több pálya", papirsuly 0
-- surcharge 100 + 40 x 1 + 7 x 20 + 0 + 90 = 370; p = 2 x 1.5 = 3: + ceil(5000 x 3 / 100) = 150 -> 520
-- BIv 5520; montage 7 x 100 + copies 7 x 300 = 2800 prepress; make-ready ceil(1.85 x 9000) = 16650
-- run: a = 24 / 12 = 2, d = ceil(5520 / 2) = 2760, max(1000, 2760), units ceil(6 / 4) = 2: Ford 5520
-- nyomasido 5520 / (6000 x 0.8) = 1.15, n = ceil(1.15 x 9000) = 10350; printing 16650 + 10350 = 27000
-- each web: ceil(5520 x 0.24 x 0.305 x 0.06 = 24.24) = 25 kg x 400000 / 1000 = 10000; weight
--   5000 x 0.24 x 0.305 x 0.06 = 21.96 a web -> job suly ceil(43.92) = 44
-- plates 7 x 200 = 1400; material 1400 + 0 + 20000 = 21400
insert into test_vart values
  ('tag', 99001, 'niv', 5000), ('tag', 99001, 'nhozalek', 520), ('tag', 99001, 'biv', 5520),
  ('tag', 99001, 'szin1', 5), ('tag', 99001, 'szin2', 1), ('tag', 99001, 'papiry', 305), ('tag', 99001, 'lemez', 7),
  ('tag', 99001, 'flmontir', 7), ('tag', 99001, 'beigido', 1.85), ('tag', 99001, 'tnyomasmod', 0.8),
  ('tag', 99001, 'thozmod', 1.5), ('tag', 99001, 'ford', 5520), ('tag', 99001, 'nyomasido', 1.15),
  ('tag', 99001, 'panyag', 20000), ('tag', 99001, 'lanyag', 1400), ('tag', 99001, 'nyomasiv', 6000),
  ('tag', 99001, 'papirsuly', 0), ('tag', 99001, 'elokeszit', 2800), ('tag', 99001, 'nyomas', 27000),
  ('tag', 99001, 'anyag', 21400),
  ('tagpapir', 99101, 'panyag', 10000), ('tagpapir', 99102, 'panyag', 10000), ('tagpapir', 99101, 'papiry', 305),
  ('tagpapir', 99102, 'nhozalek', 520), ('tagpapir', 99102, 'niv', 5000),
  ('munka', 9900, 'elokeszit', 2800), ('munka', 9900, 'nyomas', 27000), ('munka', 9900, 'anyag', 21400),
  ('munka', 9900, 'fixmuv', 19450), ('munka', 9900, 'fixanyag', 1400), ('munka', 9900, 'suly', 44);
