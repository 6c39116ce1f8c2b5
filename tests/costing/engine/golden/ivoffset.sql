-- One sheet-fed offset part (technology 1) with plates, plate changes,
-- set-up, form change, make-ready, percent surcharge, pack rounding,
-- machine varnish, die-cutting (switch 15) and one screen colour row,
-- costed by hand from the written formulas below. Installation code 100,
-- MeretValto 1000, gross sheets are the printing base. test_vart holds the
-- expected column values.

insert into gep (kod, nev, werk, sw, alvall, arkepzes, raallasar, formavaltasar, beigar, beforgar, montirar,
                 lemezar, lanyagar, lakklemez, periv, lemezcsere, raallaszu, formavaltaszu, beighoz, hatoldalzu,
                 hozzalekszazalek, csomagolas, stancbeighoz, stancbeigar, minimumar, beigido, progformaido, nyomasido)
values (11, 'Ofszet 4', 4, false, false, 'Sávos', 1000, 500, 300, 200, 50,
        400, 250, 120, 1000, 8000, 30, 20, 10, 50,
        true, 250, 15, 800, 500, 0.25, 0.1, 5000);
insert into gep (kod, nev) values (77, 'Szita');
insert into gepar (gep, ivtol, ar1, ar4, ar, stancar) values (11, 0, 2, 6, 1.5, 3);
insert into gepar (gep, ivtol, ar1, ar4, ar, stancar) values (11, 5000, 1.8, 5, 1.2, 2.5);
insert into hozgep (gep, dbig, szin1, szin4, lakk) values (11, 0, 3, 6, 4);
insert into hozgep (gep, dbig, szin1, szin4, lakk) values (11, 3000, 2, 5, 2.5);

insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, arfolyam)
values (9500, 1, -1, 'ives arany', 10000, 210, 297, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, dupla, db, fixpld, szin1, szin2, sf, sw,
                 raallaskell, formavaltaskell, nobeig, montir, masol, ctp, lcs, mutacio, gepilakk1, lakkszor,
                 stanc, stanckulon, fixzu, ivesar, papirx, papiry, papirsuly, papirar, vagas, meretx, merety, volumen)
values (95001, 9500, 1, 1, 11, 16, 8, false, 1, false, 5, 1, false, false,
        true, true, true, true, true, false, true, 0, true, 1,
        true, true, false, false, 700, 1000, 100, 300, 2, 210, 297, 1.2);
-- The screen row keeps its own machine (77).
insert into szitatag (kod, tag, gep, szin1, szin2, minimum, telitett, terulet, festekar)
values (95101, 95001, 77, 1, 0, 0.5, 50, 2, 4000);

create table test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- forms = ceil(16 / 8) = 2; net sheets GetTagIv = ceil(1 x 10000 x 16 / 8) = 20000
-- plates GetTagLemezszam = (5 + 1) x trunc(16 / 8) = 12, no remainder, no mutation
-- no cost rows: binding surcharge KHozalek = ceil(2 x 0 / 1 + 0) + ceil(20000 x 0 / 100) = 0
-- C2-C6: RaallasAR 1000, FormavaltasAR 500, BeigAR 300, BeforgAR 0 (no SF), MontirAR 50,
--        Masolar 400, Lemez = round(12 + 0) = 12, Lemezar 250
-- C11, C12: LakkLemez 120, NyomasIv = round(max(1000, 1)) = 1000, FLmontir = 12
-- C13: x = 1 x 20000 / 2 = 10000 > 8000: LemezCsere = (12 - 0) x (ceil(10000 / 8000) - 1) = 12
-- D2 set-up 30; D3 form change 20 x 2 x 2 = 80 (f = 2: no SF/SW, Szin2 > 0)
-- D4 make-ready ceil(1 x 2 x 10 x 50 / 100) + 5 x 2 x 10 = 10 + 100 = 110
--    plate change (12 + 0) x 10 = 120; die-cut stancbeighoz 15
-- D5 R = 30 + 80 + 110 + 120 + 15 = 355; beighoz = 0 + 0 + 355 = 355
-- D6 percent mode: band dbig <= ceil(20000 / 2) = 10000 -> row 3000 (Szin1 2, Szin4 5)
--    5 colours on 4 units: Szin4 + Szin1 = 7; 1 colour: Szin1 = 2; varnish: 1 x the band's
--    lakk 2.5 = 2.5; p = 11.5; + ceil(20000 x 11.5 / 100) = 2300 -> 2655
-- D8 pack: t = 20000 + 0 + 2655 = 22655, r = 22655 mod 250 = 155, + 95 -> NHozalek 2750
-- E  StancBeigAr = 800 + RaallasAR 1000 = 1800
-- BIv = 20000 + 2750 + 0 = 22750
-- G1 M = 12 x 50 = 600; G2 M += (12 + 12) x 400 = 9600 -> MElokeszit 10200
-- G5 P = 0 + 0 + 1000 + 2 x 500 x 2 = 3000
-- G6 d = 22750, forms2 = ceil(16 / 8) = 2, minimum 2 x 500 = 1000: Ford = 22750
-- G7 P += (12 + 12) x 300 = 7200 -> 10200; G8 FixMuv += 10200
-- G9 a = ceil(20000 / 2) = 10000, band ivtol 5000: NyomasAr = (1 x Ar4 5 + Ar1 1.8) + Ar1 1.8 = 8.6,
--    LakkNyomas = Ar 1.2, StancNyomasar = StancAr 2.5
-- G12 N = round(22750 / 1000 x 8.6) = round(195.65) = 196 -> P 10396
-- G13 MNyomas += round(22750 / 1000 x 2.5) + 1800 = 57 + 1800 = 1857; FixMuv += 1800
-- G14 Lakkar = ceil(22750 x 1.2 / 1000) x 1 + 120 = 28 + 120 = 148; FixMuv += 120; P 10544
-- G16 MNyomas = 1857 + 10544 = 12401
-- G17 beigido = 12 x 0.25 + 2 x 2 x 0.1 = 3.4; passes ceil(5 / 4) + ceil(1 / 4) = 3,
--     nyomasido = 22750 x 3 / 5000 = 13.65
-- G18 PAnyag = ceil(22750 / 2) x 0.7 x 1.0 x 0.1 x 300 = 11375 x 21 = 238875
-- G19 FixAnyag += ceil(355 / 2) x 0.7 x 0.1 x 300 = 178 x 21 = 3738
-- G20 LAnyag = (12 + 12) x 250 = 6000; FixAnyag = 9738
-- G23 screen ink: max(0.5, 1 x 0.21 x 0.297 x 8 / 2 x 22750 x 0.5 x 0.002) = 5.67567 kg,
--     FAnyag = 5.67567 x 4000 = 22702.68
-- G24, G25 MAnyag = 6000 + 22702.68 + 238875 = 267577.68
-- W1 Suly = 0.1 x 0.21 x 0.297 x 16 / 2 x 10000 x 1 = 498.96 -> job suly 499 (whole above 10)
-- W2 Vastagsag = 1.2 / 1000 x 16 / 2 x 100 x 1 = 0.96; W3 pages "16"
insert into test_vart values
  ('tag', 95001, 'niv', 20000), ('tag', 95001, 'khozalek', 0), ('tag', 95001, 'beighoz', 355),
  ('tag', 95001, 'raallasar', 1000), ('tag', 95001, 'formavaltasar', 500), ('tag', 95001, 'beigar', 300),
  ('tag', 95001, 'beforgar', 0), ('tag', 95001, 'montirar', 50), ('tag', 95001, 'masolar', 400),
  ('tag', 95001, 'lemez', 12), ('tag', 95001, 'lemezar', 250), ('tag', 95001, 'lakklemez', 120),
  ('tag', 95001, 'nyomasiv', 1000), ('tag', 95001, 'flmontir', 12), ('tag', 95001, 'lemezcsere', 12),
  ('tag', 95001, 'nhozalek', 2750), ('tag', 95001, 'stancbeigar', 1800), ('tag', 95001, 'biv', 22750),
  ('tag', 95001, 'ford', 22750), ('tag', 95001, 'nyomasar', 8.6), ('tag', 95001, 'lakknyomas', 1.2),
  ('tag', 95001, 'stancnyomasar', 2.5), ('tag', 95001, 'lakkar', 148), ('tag', 95001, 'beigido', 3.4),
  ('tag', 95001, 'nyomasido', 13.65), ('tag', 95001, 'panyag', 238875), ('tag', 95001, 'lanyag', 6000),
  ('tag', 95001, 'fanyag', 22702.68), ('tag', 95001, 'vagas', 2), ('tag', 95001, 'sw', 0),
  ('tag', 95001, 'elokeszit', 10200), ('tag', 95001, 'nyomas', 12401), ('tag', 95001, 'koteszet', 0),
  ('tag', 95001, 'alvall', 0), ('tag', 95001, 'anyag', 267577.68),
  ('szitatag', 95101, 'festekkg', 5.67567), ('szitatag', 95101, 'gep', 77),
  ('munka', 9500, 'elokeszit', 10200), ('munka', 9500, 'nyomas', 12401), ('munka', 9500, 'koteszet', 0),
  ('munka', 9500, 'alvall', 0), ('munka', 9500, 'anyag', 267577.68), ('munka', 9500, 'kulonktg', 0),
  ('munka', 9500, 'fixmuv', 22320), ('munka', 9500, 'fixanyag', 9738), ('munka', 9500, 'fixalv', 0),
  ('munka', 9500, 'suly', 499), ('munka', 9500, 'vastagsag', 0.96);

-- Machines of the worked cases (not part of the golden part):
-- 12 packs by 250 sheets, set-up spoilage 145, plate life 20000, no surcharge bands;
-- 13 has no printing units and counts its surcharge in sheets per form, make-ready 50 a plate.
insert into gep (kod, nev, werk, arkepzes, raallaszu, csomagolas, hozzalekszazalek, lemezcsere, minimumar, periv, beighoz)
values (12, 'Csomagoló', 4, 'Sávos', 145, 250, true, 20000, 3000, 1000, 0);
insert into gep (kod, nev, werk, arkepzes, hozzalekszazalek, beighoz, periv)
values (13, 'Egyműves', 0, 'Sávos', false, 50, 1000);
insert into gepar (gep, ivtol, ar1, ar4) values (13, 0, 2, 6);
