-- A catalogue product for the automatic costing over golden/ivoffset.sql's
-- sheet-fed machine 11: template job 9600 with an 8-page and a 16-page
-- part on 16-page sheets, a part without pages, one job cost row, a
-- second machine 21 and the quote 500 (next version 3) of partner 7.
insert into gep (kod, nev, werk, sw, alvall, arkepzes, raallasar, formavaltasar, beigar, beforgar, montirar,
                 lemezar, lanyagar, lakklemez, periv, lemezcsere, raallaszu, formavaltaszu, beighoz, hatoldalzu,
                 hozzalekszazalek, csomagolas, stancbeighoz, stancbeigar, minimumar, beigido, progformaido, nyomasido)
select 21, 'Ofszet B', werk, sw, alvall, arkepzes, raallasar, formavaltasar, beigar, beforgar, montirar,
       lemezar, lanyagar, lakklemez, periv, lemezcsere, raallaszu, formavaltaszu, beighoz, hatoldalzu,
       hozzalekszazalek, csomagolas, stancbeighoz, stancbeigar, minimumar, beigido, progformaido, nyomasido
from gep where kod = 11;
insert into gepar (gep, ivtol, ar1, ar4, ar, stancar) select 21, ivtol, ar1, ar4, ar, stancar from gepar where gep = 11;
insert into hozgep (gep, dbig, szin1, szin4, lakk) select 21, dbig, szin1, szin4, lakk from hozgep where gep = 11;

insert into munka (kod, cim, pld, meretx, merety, arfolyam) values (9600, 'A4 prospektus', 1000, 210, 297, 1);
insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, dupla, db, fixpld, szin1, szin2, sf, sw,
                 raallaskell, formavaltaskell, nobeig, montir, masol, ctp, lcs, mutacio, gepilakk1, lakkszor,
                 stanc, stanckulon, fixzu, ivesar, papirx, papiry, papirsuly, papirar, vagas, meretx, merety, volumen)
values (96001, 9600, 1, 1, 11, 8, 16, false, 1, false, 4, 4, false, false,
        true, true, true, true, true, false, false, 0, false, 0,
        false, false, false, false, 700, 1000, 100, 300, 2, 210, 297, 1.2),
       (96002, 9600, 1, 1, 11, 16, 16, false, 1, false, 4, 4, false, false,
        true, true, true, true, true, false, false, 0, false, 0,
        false, false, false, false, 700, 1000, 100, 300, 2, 210, 297, 1.2),
       (96003, 9600, 1, 1, 11, 0, 16, false, 1, false, 4, 4, false, false,
        true, true, true, true, true, false, false, 0, false, 0,
        false, false, false, false, 700, 1000, 100, 300, 2, 210, 297, 1.2);
insert into munkaktg (kod, ktg, nev, tipus, muvelet, db, perdb, mennyiseg, ar)
values (9600, 0, 'Csomagolás', 3, 3, 1, 1, 1, 2500);

insert into tagtip (kod, nev) values (5, 'Belív'), (6, 'Borító');
insert into autokalk (id, cim, memo, minoldal, maxoldal) values (1, 'Prospektus', 'Tűzött prospektus', 0, 64);
insert into autokalk_meret (id, autokalkkod, munkakod) values (1, 1, 9600);
insert into autokalk_tipus (id, autokalkkod, tipuskod, minoldal, maxoldal) values (1, 1, 5, 0, 0), (2, 1, 6, 4, 4);
insert into autokalk_papir (autokalkkod, tipus, nev, ar, suly, levelen)
values (1, 1, 'Offset', 300, 100, 'Ofszet papír'), (1, 6, 'Karton', 500, 250, '');

insert into partner (code, company) values (7, 'Nyomda Kft');
insert into ajanlat (szam, verzio, partner, kateg, cim) values (500, 3, 7, 0, 'Prospektus ajánlat');
