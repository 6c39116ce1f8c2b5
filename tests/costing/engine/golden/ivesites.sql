-- One sheeting part (technology 103) ordered in kilograms on two webs, with
-- set-up, roll changes, waste, machine spoilage and binding spoilage, costed
-- by hand from the written formulas below. Installation code 100,
-- MeretValto 1000, gross sheets are the printing base. test_vart holds the
-- expected column values.

-- Sheeter 31: 6000 an hour, set-up 0.5 h, 0.25 h a roll change, threading
-- 50 m, 20 m lost a roll change, 2 % spoilage, minimum 1000.
insert into gep (kod, nev, nyomasar, raallasar, tekercsvaltasar, raallaszu, tekercsvaltaszu, formavaltaszu,
                 minimumar)
values (31, 'Ívesítő', 6000, 0.5, 0.25, 50, 20, 2, 1000);
-- Speed bands by grammage: 100 m/min from 0 g, 150 from 70 g, 80 from 120 g.
insert into gepar (gep, ivtol, ar1) values (31, 0, 100), (31, 70, 150), (31, 120, 80);

insert into munka (kod, ajanlat, taska, cim, pld, arfolyam) values (9600, 1, -1, 'ivesites arany', 1, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, vagas, db, fixpld, raallaskell, dupla,
                 rendelesme, rendelt, papirsuly, selejt, tekercs, vagottx, vagotty, khozalek, papirx, papirx2,
                 papirar, papireng, meretx, merety, volumen)
values (96001, 9600, 1, 103, 31, 2, 2, 1, 7000, true, true, true,
        2, 100, 80, 2, 1000, 500, 700, 10, 500, 400,
        400, 5, 700, 500, 1.1);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- 1  nyomasar = 6000
-- 2  raallaskell: raallasar = 0.5, beigar = 0.25; vagas 1 stays
-- 3  band rows of machine 31 with ivtol <= 80: 0 and 70, the last: nyomasiv = 150
-- 4  dupla: befuzes = 50 x 2 = 100; beforgar = 20; thozmod = 2
-- 5  kilograms: papirm = 100 x 1000 / 80 / (500 / 1000) = 2500
--    o = 2500 / 1.02 - 100 = 2350.980392...
--    tekercsdb = ceil(2350.98 / 1000) = 3
--    v = 2350.980392 - 3 x 20 = 2290.980392 (not below 0)
--    niv = trunc(2290.980392 / 1.02 / 0.7) x 2 = trunc(3208.656) x 2 = 6416
--    nhozalek = ceil(6416 x 2 / 100) = ceil(128.32) = 129
-- 7  biv = 6416 + 10 + 129 = 6555
-- 8  ford = ceil(6555 x 700 / 1000) = ceil(4588.5) = 4589; two webs: ceil(4589 / 2) = 2295
-- 10 nyomasido = 2295 / (150 x 60) = 0.255; beigido = 3 x 0.25 + 0.5 = 1.25
-- 11 MNyomas = max(1000, 6000 x 0.255 = 1530) + 6000 x 1.25 = 1530 + 7500 = 9030
-- 12 fanyag = 0
-- 13 two webs: panyag = (500 + 400) / 1000 x (2500 / 2) x 80 / 1000 x 400 = 0.9 x 1250 x 0.08 x 400 = 36000;
--    papireng = 0
-- 14 Suly = 80 / 1000 x 0.7 x 0.5 x 2 x 1 (fixpld) x 7000 = 392
-- 15 Vastagsag = 1.1 / 1000 x 2 x 80 = 0.176 -> job 0.18
-- 16 MAnyag = Mpapir = 36000
insert into test_vart values
  ('tag', 96001, 'nyomasar', 6000), ('tag', 96001, 'raallasar', 0.5), ('tag', 96001, 'beigar', 0.25),
  ('tag', 96001, 'vagas', 1), ('tag', 96001, 'nyomasiv', 150), ('tag', 96001, 'befuzes', 100),
  ('tag', 96001, 'beforgar', 20), ('tag', 96001, 'thozmod', 2), ('tag', 96001, 'papirm', 2500),
  ('tag', 96001, 'tekercsdb', 3), ('tag', 96001, 'niv', 6416), ('tag', 96001, 'nhozalek', 129),
  ('tag', 96001, 'khozalek', 10), ('tag', 96001, 'biv', 6555), ('tag', 96001, 'ford', 2295),
  ('tag', 96001, 'nyomasido', 0.255), ('tag', 96001, 'beigido', 1.25), ('tag', 96001, 'fanyag', 0),
  ('tag', 96001, 'panyag', 36000), ('tag', 96001, 'papireng', 0),
  ('tag', 96001, 'elokeszit', 0), ('tag', 96001, 'nyomas', 9030), ('tag', 96001, 'koteszet', 0),
  ('tag', 96001, 'alvall', 0), ('tag', 96001, 'anyag', 36000),
  ('munka', 9600, 'elokeszit', 0), ('munka', 9600, 'nyomas', 9030), ('munka', 9600, 'koteszet', 0),
  ('munka', 9600, 'alvall', 0), ('munka', 9600, 'anyag', 36000), ('munka', 9600, 'kulonktg', 0),
  ('munka', 9600, 'fixmuv', 0), ('munka', 9600, 'fixanyag', 0), ('munka', 9600, 'suly', 392),
  ('munka', 9600, 'vastagsag', 0.18);

-- Sheeter 32 of the worked cases: threading 50 m, nothing lost at a roll
-- change, no spoilage, minimum 500; 60 m/min from 0 g.
insert into gep (kod, nev, nyomasar, raallasar, tekercsvaltasar, raallaszu, tekercsvaltaszu, formavaltaszu,
                 minimumar)
values (32, 'Ívesítő 2', 3000, 0, 0, 50, 0, 0, 500);
insert into gepar (gep, ivtol, ar1) values (32, 0, 60);
-- Sheeter 33 has no speed band.
insert into gep (kod, nev, nyomasar, raallaszu) values (33, 'Sáv nélkül', 3000, 50);
