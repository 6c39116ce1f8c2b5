-- One die-cut box part (technology 28) with pre-cut, die-cut with two clichés and gluing,
-- costed by hand from the written formulas. Installation 100, MeretValto 1000.
insert into gep (kod, nev, elo_beigzu, elo_sebesseg, elo_beig, elo_oradij, beighoz, raallaszu, beigar, raallasar,
                 periv, nyomasar, lanyagar, rag_beigzu, rag_sebesseg, rag_beig, rag_oradij)
values (21, 'Stancoló', 5, 2000, 0.5, 8000, 20, 30, 0.25, 1, 1500, 12000, 10, 10, 4000, 0.5, 6000);
insert into hozgep (gep, dbig, szin1, szin2, szin3, szin4, szin5) values (21, 0, 1, 2, 3, 0.5, 1);
insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9800, 1, -1, 'doboz', 1000, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, dupla, db, fixpld, vagas, meretx, merety,
                 raallaskell, nobeig, formavaltaskell, papirnev, papirsuly, volumen, artipus, papirx, papiry, papirar)
values (98001, 9800, 1, 28, 21, 2, 2, false, 1, false, 2, 300, 400,
        true, true, true, 'Karton', 300, 1.1, 1, 700, 1000, 250);
insert into szitatag (kod, tag, x, y) values (98101, 98001, 100, 50), (98102, 98001, 200, 100);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);
-- forms 1, NIv = ceil(1000 x 2 / 2) = 1000, no cost rows: KHozalek 0
-- clichés: 2 rows, szin1 = 2, klisecm2 = 10 x 5 + 20 x 10 = 250
-- pre-cut p1 = szin4 0.5 (band of 500), m1 = 5 x 2 + ceil(500 x 0.5 / 100) = 13
-- die-cut p2 = SZIN3 3 + SZIN2 2 = 5, m2 = 30 + 2 x 20 + ceil(1000 x 5 / 100) = 120
-- gluing p3 = SZIN5 1, m3 = ceil(1000 x 1 / 100) + 10 = 20
-- NHozalek = ceil(1000 x 6.5 / 100) + 13 + 120 + 20 = 218, BIv = 1218
-- elo_db = ceil(1218 / 2) = 609, MElokeszit 8000 x (0.5 + 609 / 2000) = 6436
-- stanc_db = ceil(1218 - ceil(2 x 13)) = 1192, MNyomas 12000 x (2 x 0.25 + 1 + 1192 / 1500) = 27536,
--   MAlvall 10 x 250 = 2500
-- rag_db = 1192 - 120 = 1072, MElokeszit += 6000 x (0.5 + 1072 / 4000) = 4608 -> 11044
-- weight 0.3 x 0.3 x 0.4 x 2 / 2 x 1000 x 1 = 36, thickness 300 x 1 x 1.1 / 1000 = 0.33
-- paper ceil(1218 / 2) x 0.7 x 1.0 x 0.3 x 250 = 609 x 52.5 = 31972.5
insert into test_vart values
  ('tag', 98001, 'niv', 1000), ('tag', 98001, 'nhozalek', 218), ('tag', 98001, 'biv', 1218),
  ('tag', 98001, 'khozalek', 0), ('tag', 98001, 'szin1', 2), ('tag', 98001, 'panyag', 31972.5),
  ('tag', 98001, 'oldal', 2), ('tag', 98001, 'elokeszit', 11044), ('tag', 98001, 'nyomas', 27536),
  ('tag', 98001, 'alvall', 2500), ('tag', 98001, 'anyag', 31972.5),
  ('dbztag', 98001, 'elo_db', 609), ('dbztag', 98001, 'stanc_db', 1192), ('dbztag', 98001, 'rag_db', 1072),
  ('dbztag', 98001, 'klisecm2', 250), ('dbztag', 98001, 'periv', 1500), ('dbztag', 98001, 'elo_sebesseg', 2000),
  ('dbztag', 98001, 'nyomasar', 12000),
  ('szitatag', 98101, 'szin1', 1), ('szitatag', 98102, 'szin1', 1),
  ('munka', 9800, 'elokeszit', 11044), ('munka', 9800, 'nyomas', 27536), ('munka', 9800, 'alvall', 2500),
  ('munka', 9800, 'anyag', 31972.5), ('munka', 9800, 'fixmuv', 11044), ('munka', 9800, 'suly', 36),
  ('munka', 9800, 'vastagsag', 0.33);
