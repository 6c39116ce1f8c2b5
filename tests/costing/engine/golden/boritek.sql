-- One envelope part (technology 100) printed on a two-unit press with
-- set-up, form change, make-ready, percent surcharge and pack rounding,
-- then die-cut (4 blanks a sheet), windowed once and glued; the second
-- window names the envelope machine and is not set up. Costed by hand from
-- the written formulas below. Installation code 100, MeretValto 1000, gross
-- sheets are the printing base. test_vart holds the expected column values.

insert into gep (kod, nev, werk, alvall, raallasar, formavaltasar, beigar, beforgar, montirar, lemezar, lanyagar,
                 lakklemez, periv, lemezcsere, raallaszu, formavaltaszu, beighoz, hozzalekszazalek, csomagolas,
                 minimumar)
values (31, 'Boríték ofszet', 2, false, 1000, 500, 300, 200, 50, 400, 250,
        120, 5000, 8000, 30, 20, 10, true, 100,
        500);
insert into gepar (gep, ivtol, ar1, ar2) values (31, 0, 2000, 3000), (31, 2000, 1500, 2500);
insert into hozgep (gep, dbig, szin1, szin2) values (31, 0, 3, 5), (31, 2000, 2, 4);
-- finishing machines: make-ready spoilage, make-ready time, speed, price per unit of time
insert into gep (kod, nev, beighoz, beigar, periv, nyomasar) values
  (32, 'Stancoló', 50, 0.5, 2000, 8000),
  (33, 'Ablakozó', 20, 0.25, 10000, 6000),
  (34, 'Borítékoló', 100, 1, 20000, 9000),
  (35, 'Lassú ablakozó', 20, 0.25, 0, 6000);
insert into hozgep (gep, dbig, szin1) values (32, 0, 2), (32, 1000, 1), (33, 0, 1.5), (34, 0, 2), (34, 5000, 1);

insert into munka (kod, ajanlat, taska, cim, pld, meretx, merety, arfolyam)
values (9800, 1, -1, 'boritek arany', 10000, 229, 162, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, db, fixpld, szin1, szin2, sf,
                 raallaskell, formavaltaskell, nobeig, montir, masol, lcs, lemezcsere, fixzu, ivesar,
                 papirx, papiry, papirsuly, papirar, vagas, meretx, merety, volumen, nhozalek, khozalek)
values (98001, 9800, 1, 100, 31, 1, 4, 1, false, 2, 1, false,
        true, true, true, true, true, true, 5, false, false,
        700, 1000, 100, 300, 2, 229, 162, 1.2, 7, 7);
insert into bortag (kod, tag, lstanc, stancgep, lablak1, ablakgep1, lablak2, ablakgep2, lragaszt, boritekgep)
values (98101, 98001, true, 32, true, 33, true, 34, true, 34);

create table if not exists test_vart (tabla text, kulcs integer, oszlop text, ertek double precision);

-- forms = ceil(1 / 4) = 1; GetTagIv = ceil(10000 x 1 / 4) = 2500; no cost rows
-- 3  oldal 1, NIv 2500, beighoz 0, Vagas 2
-- 4  binding: n = ceil(4 / 1) = 4, ceil(1 x 0 / 4 + 0) + ceil(0) = 0: KHozalek 0
-- 5  die-cutter 32 (not the envelope machine): B = 4 x 50 = 200, S = band dbig <= 2500: 1;
--      bortag_stancbeigido 0.5, bortag_stancsebesseg 2000, bortag_stancar 8000
--    window 1 on 33: B = 220, S = 2.5; 0.25, 10000, 6000
--    window 2 on 34 = envelope machine: not set up: 0, speed 1, price 0
--    envelope machine 34: B = 320, S = 2.5 + 2 = 4.5; 1, 20000, 9000
-- C  RaallasAR 1000, FormavaltasAR 500, BeigAR 300, BeforgAR 0 (no SF), MontirAR 50, Masolar 400,
--    Lemez = 2 + 1 = 3, Lemezar 250, LakkLemez 120, NyomasIv = round(max(5000, 1)) = 5000, FLmontir 3,
--    LCs with a plate life: LemezCsere 5 -> 0
-- D  30 + 20 (form change once) + 3 x 10 = 80 = R; beighoz = 0 + 80
--    percent: band dbig <= ceil(2500 x 1 / 1) -> row 2000 (Szin1 2, Szin2 4); 2 colours on 2 units:
--    Szin2 = 4, 1 colour: Szin1 = 2; p = 6: + ceil(2500 x 6 / 100) = 150 -> 230
--    pack: (2500 + 0 + 230) mod 100 = 30, + 70 -> 300
-- 7  KHozalek = 0 + 300 + ceil((ceil(2500 x 4.5 / 100) + 320) / 4) = 300 + ceil(433 / 4) = 409;
--    NHozalek 0
-- 8  BIv = 2500 + 0 + 409 = 2909
-- G1 M = 3 x 50 + (3 + 0) x 400 = 1350 -> MElokeszit
-- G2 P = 1000 + 0 + 500 = 1500; G3 Ford = round(max(500, 2909)) = 2909
-- G4 P += 3 x 300 = 900 -> 2400 -> FixMuv
-- G5 band ivtol <= 2500 -> row 2000: 3 colours on 2 units: 1 x Ar2 2500 + Ar1 1500 = 4000
-- G6 P += round(2909 / 5000 x 4000) = round(2327.2) = 2327 -> 4727 -> MNyomas
-- G7 PAnyag = ceil(2909 / 2) x 0.7 x 1.0 x 0.1 x 300 = 1455 x 21 = 30555;
--    FixAnyag += ceil(80 / 2) x 21 = 840
-- G8 LAnyag = 3 x 250 = 750; FixAnyag = 1590; FAnyag 0; MAnyag = 750 + 30555 = 31305
-- 10 die-cutter on 2909 sheets: (2909 / 2000 + 0.5) x 8000 = 15636; pieces 2909 x 4 = 11636:
--    window 1 (11636 / 10000 + 0.25) x 6000 = 8481.6; envelope (11636 / 20000 + 1) x 9000 = 14236.2;
--    MKoteszet = 38353.8
-- W  Suly = 0.1 x 0.229 x 0.162 x 1 / 2 x 10000 x 1 = 18.549 -> 19; Vastagsag = 1.2 / 1000 x 1 / 2 x
--    100 = 0.06; pages "1"
-- job fixmuv = 2400 + 1350 = 3750
insert into test_vart values
  ('tag', 98001, 'oldal', 1), ('tag', 98001, 'niv', 2500), ('tag', 98001, 'vagas', 2),
  ('tag', 98001, 'raallasar', 1000), ('tag', 98001, 'formavaltasar', 500), ('tag', 98001, 'beigar', 300),
  ('tag', 98001, 'beforgar', 0), ('tag', 98001, 'montirar', 50), ('tag', 98001, 'masolar', 400),
  ('tag', 98001, 'lemez', 3), ('tag', 98001, 'lemezar', 250), ('tag', 98001, 'lakklemez', 120),
  ('tag', 98001, 'nyomasiv', 5000), ('tag', 98001, 'flmontir', 3), ('tag', 98001, 'lemezcsere', 0),
  ('tag', 98001, 'beighoz', 80), ('tag', 98001, 'nhozalek', 0), ('tag', 98001, 'khozalek', 409),
  ('tag', 98001, 'biv', 2909), ('tag', 98001, 'ford', 2909), ('tag', 98001, 'nyomasar', 4000),
  ('tag', 98001, 'lakknyomas', 0), ('tag', 98001, 'lakkar', 0), ('tag', 98001, 'panyag', 30555),
  ('tag', 98001, 'lanyag', 750), ('tag', 98001, 'fanyag', 0),
  ('tag', 98001, 'elokeszit', 1350), ('tag', 98001, 'nyomas', 4727), ('tag', 98001, 'koteszet', 38353.8),
  ('tag', 98001, 'alvall', 0), ('tag', 98001, 'anyag', 31305),
  ('bortag', 98101, 'bortag_stancbeigido', 0.5), ('bortag', 98101, 'bortag_stancsebesseg', 2000),
  ('bortag', 98101, 'bortag_stancar', 8000), ('bortag', 98101, 'bortag_ablakbeigido1', 0.25),
  ('bortag', 98101, 'bortag_ablaksebesseg1', 10000), ('bortag', 98101, 'bortag_ablakar1', 6000),
  ('bortag', 98101, 'bortag_ablakbeigido2', 0), ('bortag', 98101, 'bortag_ablaksebesseg2', 1),
  ('bortag', 98101, 'bortag_ablakar2', 0), ('bortag', 98101, 'bortag_boritekbeigido', 1),
  ('bortag', 98101, 'bortag_boriteksebesseg', 20000), ('bortag', 98101, 'bortag_boritekar', 9000),
  ('munka', 9800, 'elokeszit', 1350), ('munka', 9800, 'nyomas', 4727), ('munka', 9800, 'koteszet', 38353.8),
  ('munka', 9800, 'alvall', 0), ('munka', 9800, 'anyag', 31305), ('munka', 9800, 'fixmuv', 3750),
  ('munka', 9800, 'fixanyag', 1590), ('munka', 9800, 'fixalv', 0), ('munka', 9800, 'suly', 19),
  ('munka', 9800, 'vastagsag', 0.06);
