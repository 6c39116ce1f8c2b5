-- The job and quote list's fixture: partners, users, quotes with versions
-- and parts, job bags with their satellites.
insert into felhasznalo (kod, userkod, nev) values (901, 'kissa', 'Kiss Anna'), (902, 'nagyb', 'Nagy Béla');
insert into partner (code, company, ugyintezo, belsos) values
 (1, 'Alfa Kft.', 901, null), (2, 'Béta Bt.', null, 902), (3, 'O''Brien & 100% Kft.', null, null);
insert into nev (kod, partner, nev) values (51, 1, 'Kovács Éva'), (52, 1, 'Tóth Ádám');
insert into parttip (partner, tipus) values (1, 7);
insert into jelzo (szam, nev, szin) values (1, 'Folyamatban', -1), (2, 'Elfogadva', 255);
insert into allapot (kod, nev, szin) values (0, 'Új', -1), (5, 'Gyártás', 65280), (99, 'Lezárt', -1);
insert into taskateg (kod, nev) values (1, 'Könyv'), (2, 'Plakát');
insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Egyéb'), (3, 'Borító');
insert into gep (kod, nev, aktiv) values (1, 'Heidelberg SM74', true), (2, 'Régi gép', false);

insert into ajanlat (szam, partner, nev, cim, mod, kateg, userkod, ceg, rendszam, kelt) values
 (101, 1, 51, 'Katalógus 100%', 1, 1, 901, 0, 'IK-5', '2026-01-10 09:00'),
 (102, 2, null, 'Plakát_A', 2, 2, 902, 1, null, '2026-01-20 10:00'),
 (103, 3, 52, 'Névjegy', 1, 0, 901, 0, null, '2025-03-01 08:00'),
 (104, 1, null, 'Katalógus 1000 db', 1, 1, 901, 0, null, '2026-01-11 09:00'),
 (105, 2, null, 'Verzió nélkül', 1, 0, 901, 0, null, '2026-01-12 09:00');
insert into munka (kod, ajanlat, taska, verzio, cim, pld, meretx, merety, meretz, oldal, kottipus, memo, memo2,
                   kitotal, userkod, kelt, elokeszit, nyomas, koteszet, anyag, alvall, fedezet, afedezet, fedalv) values
 (1001, 101, -1, 1, 'Első változat', 1000, 210, 297, 0, '4+32', 12, 'belső jegyzet', 'vevőnek szól', 50000, 901,
  '2026-01-10 23:30', 1000, 2000, 500, 1234, 999, 10, 20, 5),
 (1002, 101, -1, 2, 'Második', 2000, 210, 297, 0, '4+48', 3, null, null, 80000, 902, '2026-01-11 08:00',
  1000, 2000, 0, 0, 0, 10, 0, 0),
 (1003, 102, -1, 1, 'Nagy plakát', 0, 500, 700, 20, '1', 0, null, null, 1500, 902, '2026-01-20 10:00',
  100, 200, 0, 0, 0, 0, 0, 0),
 (1004, 103, -1, 1, 'Névjegy 1', 500, 90, 50, 5, '2', 0, null, null, 900, 901, '2025-03-01 08:00',
  10, 20, 0, 0, 0, 0, 0, 0),
 (1005, 104, -1, 1, 'Katalógus 1000', 1000, 210, 297, 0, '4+32', 0, null, null, 70000, 901, '2026-01-11 09:00',
  0, 0, 0, 0, 0, 0, 0, 0);
insert into tag (kod, munka, tipus, gep, oldal, szin1, szin2, papirnev, papirsuly, papirx, papiry, biv, vagas, gepilakk1) values
 (1, 1001, 1, 1, 32, 4, 4, 'Ofszet 90g', 90, 700, 1000, 100, 2, true),
 (2, 1001, 3, 1, 4, 4, 0, 'Chromo 250', 250, 700, 1000, 50, 2, false),
 (3, 1002, 1, 1, 48, 1, 1, 'Ofszet 90g', 90, 700, 1000, 200, 2, false),
 (4, 1004, 2, 2, 2, 4, 4, 'Karton 300', 300, 320, 450, 10, 1, false);
insert into munkaktg (kod, nev) values (1002, 'Lakkozás');
insert into tagktg (kod, nev) values (4, 'Stancolás');
insert into ajanlatok (ajanlat, munka, partner) values (102, 1003, 1);

insert into taska (szam, taskaszam, partner, nev, cim, allapot, kelt, szallitas, anyagle, userkod, kereskedo, kateg,
                   ceg, vip, storno, terv, webre, fizmod, isbn, cikkszam, rendszam, fsc, fsctipus, utan, dev, xml,
                   ear, szamlazni, tdsuly, x_aktiv, tas_keszaru) values
 (201, '26/0001', 1, 51, 'Könyv nyomás', 5, '2026-02-01 10:00', '2026-02-10 16:00', '2026-02-05 09:00', 901, 902,
  1, 0, true, false, false, true, 'Átutalás 8 nap', '978-963', 'ABC-1', 'R-77', true, 'FSC Mix', 1, 'HUF', '<x/>',
  120.5, 1000, 0, true, false),
 (202, '26/0002', 2, null, 'Szórólap', 0, '2026-02-03 10:00', '2026-01-01 10:00', '2026-02-03 09:00', 902, 901,
  2, 1, false, true, true, false, 'Készpénz', null, null, null, false, null, 0, 'EUR', null,
  10, 500, 12.5, true, false),
 (203, '26/0003', 1, null, 'Törölt táska', 0, '2026-02-04 10:00', null, null, 901, 901, 1, 0, false, false, false,
  false, null, null, null, null, false, null, 0, 'HUF', null, 0, 0, 0, false, false),
 (204, '26/0004', 1, null, 'Készáru', 0, '2026-02-04 10:00', null, null, 901, 901, 1, 0, false, false, false,
  false, null, null, null, null, false, null, 0, 'HUF', null, 0, 0, 0, true, true);
insert into munka (kod, ajanlat, taska, verzio, cim, pld, meretx, merety, meretz, oldal, elokeszit, nyomas, koteszet,
                   anyag, alvall, fedezet, afedezet, fedalv, suly) values
 (2001, 101, 201, 1, 'Könyv', 1000, 210, 297, 0, '4+32', 1000, 2000, 500, 1234, 999, 10, 20, 5, 3.5),
 (2002, null, 202, 1, 'Szórólap', 5000, 100, 210, 0, '2', 10, 20, 0, 0, 0, 0, 0, 0, 1.5);
insert into tag (kod, munka, tipus, gep, oldal, szin1, szin2, papirnev, papirsuly, papirx, papiry, biv, vagas) values
 (5, 2001, 1, 1, 32, 4, 4, 'Ofszet 90g', 90, 700, 1000, 100, 2);
insert into szamla (taska, nev, netto) values (201, 'Alfa Kft. előleg számla', 1000);
insert into usertaska (userkod, taska) values (901, 202);
insert into alvrend (taska, partner) values ('26/0001', 2);
