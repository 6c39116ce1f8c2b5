-- One job of ten parts, one per technology: sheet-fed digital (20),
-- plotter by area (22), plotter by running metre (25), foam (26), info (50),
-- carton (27), film casting (51), recipe product (104), screen (30) and
-- board printing (23).
-- Installation 0, sizes in mm (MeretValto 1000), printing base on (gross
-- sheets), binding base 0; no cost rows, so every part's binding spoilage
-- is 0. Every expected value is worked out by hand in the comments and
-- stored in tech_vart (table, key, column, value) for the test.

insert into gep (kod, nev, arkepzes, raallasar, raallaszu, formavaltaszu, nyomasido, minimumar) values
    (201, 'digit', 'Sávos', 1500, 20, 5, 2000, 3000);
insert into gepar (gep, ivtol, ar1, ar2, ar3, ar4, ar9) values
    (201, 1, 50, 80, 60, 100, 5), (201, 500, 40, 70, 55, 90, 4), (201, 2000, 30, 60, 50, 80, 3);
insert into hozgep (gep, dbig, szin1) values (201, 0, 2), (201, 800, 1.5);
insert into papirsav (ivtol, m2tol, szazalek) values (1, 1, 2), (1000, 100, 5);

insert into gep (kod, nev, raallaszu, minimumiv, raallasar, nyomasido, minimumar, mfent) values
    (202, 'plotter', 2, 5, 800, 10, 2000, 50);
insert into gepar (gep, ivtol, ar1) values (202, 1, 3000), (202, 10, 2500);

insert into gep (kod, nev, raallasar, raallaszu, minimumar, alvall) values (203, 'futóméteres', 500, 3, 5000, true);
insert into gepar (gep, ivtol, ar1) values (203, 0, 40), (203, 200, 30);

insert into gep (kod, nev, raallasar, formavaltasar, beigar, periv, formavaltaszu, beighoz, minimumar, nyomasar, mjobb)
    values (207, 'öntő', 0.5, 0.25, 0.2, 100, 20, 15, 300, 20000, 10);
insert into hozgep (gep, dbig, szin1) values (207, 0, 2), (207, 5000, 1);

insert into gep (kod, nev, nyomasar, raallasar, raallaszu, tekercsvaltasar, tekercsvaltaszu, formavaltaszu, minimumar)
    values (208, 'keverő', 3000, 30, 5, 10, 2, 4, 50000);
insert into gepar (gep, ivtol, ar1) values (208, 0, 2), (208, 200, 5);
insert into receptek (rec_kod, rec_nev, rec_suly) values (1, 'recept', 250);
insert into komponensek (komp_kod, komp_nev, komp_ar) values (1, 'A', 1000), (2, 'B', 2000);
insert into receptkomponens (receptkod, komponenskod, arany) values (1, 1, 60), (1, 2, 40);

insert into gep (kod, nev, beigar, lemezar, periv, beighoz, minimumar, beigido, nyomasido, lanyagar) values
    (209, 'szita', 2000, 3000, 1, 50, 500, 15, 1000, 4000);
insert into gepar (gep, ivtol, ar1) values (209, 0, 10), (209, 1000, 8);
insert into hozgep (gep, dbig, szin1) values (209, 0, 1);

insert into gep (kod, nev, beigar, raallasar, nyomasar, nyomasido, progformaido) values
    (210, 'táblanyomó', 700, 1200, 10, 50, 0.5);
insert into gepar (gep, ivtol, ar1) values (210, 0, 900), (210, 100, 800);

insert into munka (kod, ajanlat, taska, cim, pld, arfolyam, meretkateg) values (9501, 1, -1, 'technológiák', 1000, 1, 'A4');

-- 95011 sheet-fed digital. niv = 1000 x 4/4 = 1000; sheet forms 1.
--   raallasar = 1500 (nobeig); nhozalek = 20 (make-ready) + 5 x 1 (form
--   change) = 25, band percent at 1000 sheets 1.5 -> FK(15) = 15 -> 40;
--   biv = 1040 = ford. Cut 320 x 450: both sides >= 251 -> large, 4
--   colours -> ar4 = 90 per side, two sides -> nyomasar 180.
--   lakknyomas ar9 at 1000 = 4; lakkar = 1 x 4 x 1040 = 4160.
--   nyomasido = 1040 / 2000 = 0.52. Print = 1040 x 180 = 187200 (over the
--   3000 minimum); printing = 4160 + 1500 + 187200 = 192860.
--   Paper: FK(1040/2) = 520 sheets x 0.64 x 0.45 x 0.15 kg x 400 = 8985.6,
--   less 5 % (band at 1000) = 8536.32.
--   Weight 0.15 x 0.21 x 0.297 x 4/2 x 1000 = 18.711; thickness
--   150 x 1.2/1000 x 2 = 0.36; pages 4 of type 1.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, szin1, szin2, vagottx, vagotty, nobeig,
    formavaltaskell, gepilakk1, lakkszor, ivesar, papirar, papirx, papiry, papirsuly, savospapir, meretx, merety, volumen)
    values (95011, 9501, 1, 20, 201, 4, 4, 1, 2, 4, 4, 320, 450, true, true, true, 1, false, 400, 640, 450, 150, true,
    210, 297, 1.2);

-- 95012 plotter by area: fixed quantity of 10 -> niv = 10; nhozalek = 2
--   (raallaszu); biv = 12. ford = 12 x 1 x 0.5 x 0.7 = 4.2 m2 (one side);
--   nyomasar band at 4.2 = 3000; nyomasido = 4 / 10 = 0.4. Printing =
--   800 (raallasar) + max(2000, 4.2 x 3000 = 12600) = 13400.
--   papirm = (12 x 720 + 50)/1000 x 0.52 = 4.5188, below the minimum 5 ->
--   1200 x 5 = 6000, less 2 % (area band at 4.5188) = 5880.
--   Weight 10 x 0.2 x 0.5 x 0.7 x 2/2 = 0.7; thickness 200 x 1/1000 x 1 =
--   0.2; pages round(2/2) = 1 of type 2; area 10 x 0.35 = 3.5.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, fixpld, vagas, szin1, szin2, meretx, merety,
    vagottx, vagotty, nobeig, raallaskell, papirar, savospapir, papirsuly, volumen)
    values (95012, 9501, 2, 22, 202, 2, 2, 10, true, 1, 4, 0, 500, 700, 520, 720, true, true, 1200, true, 200, 1);

-- 95013 plotter by running metre: niv = 1000, nhozalek = 3, biv = 1003;
--   ford = FK(1003 x 0.297) = FK(297.891) = 298 m; nyomasar band at 298 =
--   30; 298 x 30 = 8940; subcontracted: 500 + max(5000, 8940) = 9440.
--   papirm = 298. Media per m2: 1003 x 0.6 x 0.297 x 100 = 17873.46.
--   Weight 0.12 x 0.6 x 0.297 x 1 x 1000 = 21.384;
--   thickness 0.12; pages 2 of type 3.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, vagottx, vagotty, nobeig, ivesar,
    papirar, papirsuly, meretx, merety, volumen)
    values (95013, 9501, 3, 25, 203, 2, 2, 1, 1, 600, 297, true, false, 100, 120, 600, 297, 1);

-- 95014 foam, 0 pages and 0 pages per sheet (costed as 1, stored 0):
--   niv = 1000 x 1/1 = 1000 = biv; 500 pieces (1000 / 2) of
--   1 x 0.5 x 0.02 m3 at 5000 per m3 = 25000. Weight 1000 x 0.3 = 300;
--   pages 1 of type 4.
insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, db, vagas, papirx, papiry, papirz, artipus, papirar,
    tagsuly)
    values (95014, 9501, 4, 26, 0, 0, 1, 2, 1000, 500, 20, 3, 5000, 0.3);

-- 95015 info: niv = 1000; weight 0.1 x 0.21 x 0.297 x 4/2 x 1000 =
--   12.474; thickness 1/1000 x 2 x 100 = 0.2; pages 4 of type 5.
insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, db, vagas, papirsuly, meretx, merety, volumen)
    values (95015, 9501, 5, 50, 4, 4, 1, 1, 100, 210, 297, 1);

-- 95016 carton, db 2: niv = 2000 x 2/2 = 2000; paper kept on the part:
--   FK(2000/4) = 500 x 12 = 6000; weight 1000 x 0.05 x 2 = 100.
insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, db, vagas, artipus, papirar, tagsuly)
    values (95016, 9501, 8, 27, 2, 2, 2, 4, 0, 12, 0.05);

-- 95017 film casting: fixpld set; niv = rendelt 2000; spoilage 2 % = 40
--   + 15 (make-ready) = 55; biv = 2055 = ford (over the minimum 300).
--   Time s = 0.5 + 0.2 = 0.7; nyomasido = 20.55; printing
--   FK((20.55 + 0.7) x 20000) = 425000. Film FK(2000 x 0.025 x 0.52) = 26
--   + 30 + 5 = 61 kg x 900 = 54900. Carrier per m2:
--   FK(2055 x 0.5 x 150) = 154125. Material 54900 + 1000 + 154125 =
--   210025; fixed material 1000. Weight 0.08 x 0.5 x 0.001 = 0.00004;
--   thickness 0.08; pages 2 of type 6.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, rendelt, raallaskell, nobeig, pefelfutes,
    pebeallas, peatallas, pesuly, pear, papirx, ivesar, papirar, lanyag, meretx, merety, papirsuly, volumen)
    values (95017, 9501, 6, 51, 207, 2, 2, 1, 1, 2000, true, true, 30, 10, 5, 25, 900, 500, true, 150, 1000, 500, 1, 80,
    1);

-- 95018 recipe: w = 250 g / 1000 x 1000 = 250 kg = niv; nhozalek =
--   FK(4 % x 250 + 5) = 15; biv = 265; ford = rendelt 250; output band at
--   250 g = 5 per minute; nyomasido = 250 / 300; set-up 30 x 3000 = 90000
--   + max(50000, 2500) = 140000. Components 1000 x 265 x 0.6 + 2000 x 265 x
--   0.4 = 371000; shares 100; weight 250.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, tag_termektipus, raallaskell, rendelt)
    values (95018, 9501, 9, 104, 208, 2, 2, 1, 1, 1, true, 250);

-- 95019 screen, 2 + 0 colours, one form: niv = 1000; make-ready 2 x 1 x
--   50 = 100; percent 2 x 1 = 2 -> 20; nhozalek = 120; biv = 1120 =
--   impressions (over 1 x 500); price band at 1120 = 8; ford = 2 x 1120 =
--   2240. One screen row, 2 screens: frame = cut size, material 4000 x 2 =
--   8000; ink 2 x 0.29 x 0.39 x 1 x 1120 x 0.5 x 0.01 = 1.26672 -> 1.267 kg
--   x 8000 = 10136. Copying 2 x 3000 = 6000 (prepress); printing 2 x 2000
--   + 2240 x 8 = 21920; make-ready time 30, printing time 2240 x 2 / 1000
--   = 4.48. Paper per sheet 1120 x 20 = 22400. Material 8000 + 10136 +
--   22400 = 40536. Weight 0.2 x 0.29 x 0.39 x 1 x 1000 = 22.62;
--   thickness 0.2; pages 2 of type 7.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, szin1, szin2, nobeig, montir, masol,
    vagottx, vagotty, meretx, merety, ivesar, papirar, papirsuly, volumen)
    values (95019, 9501, 7, 30, 209, 2, 2, 1, 1, 2, 0, true, true, true, 300, 400, 290, 390, true, 20, 200, 1);
insert into szitatag (kod, tag, prod, szin1, szin2, telitett, terulet, minimum, festekar)
    values (950191, 95019, 1, 2, 0, 50, 10, 0.5, 8000);

-- 95020 board printing, two sides, 10 printing spoilage sheets stored:
--   niv = 1000, biv = 1010; gross area 2 x 1000 x 0.5 x 0.4 = 400 net +
--   2 x 0.2 x 10 = 4 spoilage, doubled for two sides: 808 m2 = ford;
--   nyomasar band at 808 = 800; printing 1200 + 300 + 808 x 800 = 647900;
--   nyomasido 808 / 50 = 16.16; beigido 0.5. Board 1 x 1010 x 0.5 x 2000
--   = 1010000, ink 50 x 808 = 40400, both plus 10 %: 1111000 and 44440.
--   Weight 0.5 x 0.5 x 0.4 x 2 x 1000 = 200 (every page); thickness
--   500 x 2/1000 x 2 = 2; area 2 x 0.2 x 1000 = 400; pages 2 of type 10.
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, vagas, raallaskell, szin1, szin2, meretx, merety,
    nhozalek, beforgar, selejt, vagottx, vagotty, papirar, festekar, papirsuly, volumen)
    values (95020, 9501, 10, 23, 210, 2, 2, 1, 1, true, 4, 4, 500, 400, 10, 300, 10, 1000, 500, 2000, 50, 500, 2);

create table tech_vart (tabla text, kulcs integer, oszlop text, ertek text);
insert into tech_vart values
    ('tag', 95011, 'niv', '1000'), ('tag', 95011, 'nhozalek', '40'), ('tag', 95011, 'biv', '1040'),
    ('tag', 95011, 'raallasar', '1500'), ('tag', 95011, 'nyomasiv', '1'), ('tag', 95011, 'ford', '1040'),
    ('tag', 95011, 'nyomasar', '180'), ('tag', 95011, 'lakknyomas', '4'), ('tag', 95011, 'lakkar', '4160'),
    ('tag', 95011, 'nyomasido', '0.52'), ('tag', 95011, 'papireng', '5'), ('tag', 95011, 'panyag', '8536.32'),
    ('tag', 95011, 'nyomas', '192860'), ('tag', 95011, 'anyag', '8536.32'), ('tag', 95011, 'khozalek', '0'),

    ('tag', 95012, 'niv', '10'), ('tag', 95012, 'nhozalek', '2'), ('tag', 95012, 'biv', '12'),
    ('tag', 95012, 'papirx', '520'), ('tag', 95012, 'papiry', '720'), ('tag', 95012, 'papirminimum', '5'),
    ('tag', 95012, 'raallasar', '800'), ('tag', 95012, 'ford', '4.2'), ('tag', 95012, 'nyomasar', '3000'),
    ('tag', 95012, 'nyomasido', '0.4'), ('tag', 95012, 'papirm', '4.5188'), ('tag', 95012, 'papireng', '2'),
    ('tag', 95012, 'panyag', '5880'), ('tag', 95012, 'nyomas', '13400'), ('tag', 95012, 'anyag', '5880'),

    ('tag', 95013, 'niv', '1000'), ('tag', 95013, 'nhozalek', '3'), ('tag', 95013, 'biv', '1003'),
    ('tag', 95013, 'papirx', '600'), ('tag', 95013, 'papiry', '297'), ('tag', 95013, 'ford', '298'),
    ('tag', 95013, 'nyomasar', '30'), ('tag', 95013, 'papirm', '298'), ('tag', 95013, 'panyag', '17873.46'),
    ('tag', 95013, 'alvall', '9440'), ('tag', 95013, 'nyomas', '0'), ('tag', 95013, 'anyag', '17873.46'),

    ('tag', 95014, 'niv', '1000'), ('tag', 95014, 'biv', '1000'), ('tag', 95014, 'vagottx', '1000'),
    ('tag', 95014, 'vagotty', '500'), ('tag', 95014, 'panyag', '25000'), ('tag', 95014, 'anyag', '25000'),
    ('tag', 95014, 'oldal', '0'), ('tag', 95014, 'maxoldal', '0'),

    ('tag', 95015, 'niv', '1000'), ('tag', 95015, 'biv', '1000'), ('tag', 95015, 'anyag', '0'),

    ('tag', 95016, 'niv', '2000'), ('tag', 95016, 'biv', '2000'), ('tag', 95016, 'panyag', '6000'),
    ('tag', 95016, 'anyag', '0'),

    ('tag', 95017, 'fixpld', 't'), ('tag', 95017, 'raallasar', '0.5'), ('tag', 95017, 'beigar', '0.2'),
    ('tag', 95017, 'nyomasiv', '100'), ('tag', 95017, 'papiry', '1'), ('tag', 95017, 'vagotty', '1'),
    ('tag', 95017, 'vagottx', '500'), ('tag', 95017, 'niv', '2000'), ('tag', 95017, 'nhozalek', '55'),
    ('tag', 95017, 'biv', '2055'), ('tag', 95017, 'ford', '2055'), ('tag', 95017, 'nyomasar', '20000'),
    ('tag', 95017, 'beigido', '0.7'), ('tag', 95017, 'nyomasido', '20.55'), ('tag', 95017, 'pekg', '61'),
    ('tag', 95017, 'fanyag', '54900'), ('tag', 95017, 'panyag', '154125'), ('tag', 95017, 'nyomas', '425000'),
    ('tag', 95017, 'anyag', '210025'),

    ('tag', 95018, 'papirsuly', '250'), ('tag', 95018, 'nyomasar', '3000'), ('tag', 95018, 'raallasar', '30'),
    ('tag', 95018, 'beigar', '0'), ('tag', 95018, 'nyomasiv', '5'), ('tag', 95018, 'niv', '250'),
    ('tag', 95018, 'nhozalek', '15'), ('tag', 95018, 'biv', '265'), ('tag', 95018, 'ford', '250'),
    ('tag', 95018, 'nyomasido', '0.833333333333333'), ('tag', 95018, 'beigido', '30'),
    ('tag', 95018, 'panyag', '371000'), ('tag', 95018, 'nyomasmod', '100'), ('tag', 95018, 'nyomas', '140000'),
    ('tag', 95018, 'anyag', '371000'),

    ('tag', 95019, 'niv', '1000'), ('tag', 95019, 'beigar', '2000'), ('tag', 95019, 'masolar', '3000'),
    ('tag', 95019, 'nyomasiv', '1'), ('tag', 95019, 'nhozalek', '120'), ('tag', 95019, 'biv', '1120'),
    ('tag', 95019, 'nyomasar', '8'), ('tag', 95019, 'ford', '2240'), ('tag', 95019, 'lemez', '2'),
    ('tag', 95019, 'lanyag', '8000'), ('tag', 95019, 'fanyag', '10136'), ('tag', 95019, 'beigido', '30'),
    ('tag', 95019, 'nyomasido', '4.48'), ('tag', 95019, 'panyag', '22400'), ('tag', 95019, 'elokeszit', '6000'),
    ('tag', 95019, 'nyomas', '21920'), ('tag', 95019, 'anyag', '40536'),
    ('tag', 95020, 'beigar', '700'), ('tag', 95020, 'ivre', 'f'), ('tag', 95020, 'raallasar', '1200'),
    ('tag', 95020, 'niv', '1000'), ('tag', 95020, 'biv', '1010'), ('tag', 95020, 'bruttom2', '808'),
    ('tag', 95020, 'ford', '808'), ('tag', 95020, 'nyomasiv', '1'), ('tag', 95020, 'nyomasar', '800'),
    ('tag', 95020, 'nyomasido', '16.16'), ('tag', 95020, 'beigido', '0.5'), ('tag', 95020, 'festekmod', '1'),
    ('tag', 95020, 'panyag', '1111000'), ('tag', 95020, 'fanyag', '44440'), ('tag', 95020, 'papireng', '0'),
    ('tag', 95020, 'nyomas', '647900'), ('tag', 95020, 'anyag', '1155440'),
    ('szitatag', 950191, 'szitax', '300'), ('szitatag', 950191, 'szitay', '400'),
    ('szitatag', 950191, 'x', '290'), ('szitatag', 950191, 'y', '390'), ('szitatag', 950191, 'szitaar', '4000'),
    ('szitatag', 950191, 'festekkg', '1.267'),

    -- The job: prepress 6000; printing 192860 + 13400 + 425000 + 140000 +
    -- 21920 + 647900 = 1441080; subcontracting 9440; material 8536.32 +
    -- 5880 + 17873.46 + 25000 + 210025 + 371000 + 40536 + 1155440 =
    -- 1834290.78; fixed operations 1500 + 800 + 500 + 4000 + prepress 6000
    -- = 12800; fixed material 1000; weight 18.711 + 0.7 + 21.384 + 300 +
    -- 12.474 + 100 + 0.00004 + 250 + 22.62 + 200 = 925.88904 -> 926;
    -- thickness 0.36 + 0.2 + 0.12 + 0.2 + 0.08 + 0.2 + 2 = 3.16; area 3.5 +
    -- 400; pages by type 1 to 7 and 10.
    ('munka', 9501, 'elokeszit', '6000'), ('munka', 9501, 'nyomas', '1441080'), ('munka', 9501, 'koteszet', '0'),
    ('munka', 9501, 'alvall', '9440'), ('munka', 9501, 'anyag', '1834290.78'), ('munka', 9501, 'fixmuv', '12800'),
    ('munka', 9501, 'fixanyag', '1000'), ('munka', 9501, 'fixalv', '0'), ('munka', 9501, 'kulonktg', '0'),
    ('munka', 9501, 'suly', '926'), ('munka', 9501, 'vastagsag', '3.16'), ('munka', 9501, 'osszm2', '403.5'),
    ('munka', 9501, 'oldal', '4+1+2+1+4+2+2+2'), ('munka', 9501, 'ok', 't');
