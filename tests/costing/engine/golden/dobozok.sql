-- Boxes, pallets and export freight of job 9600 (1001 copies), worked by hand:
-- row 9601: ceil(1001 / 100) = 11 boxes, ceil(11 / 4) = 3 pallets,
--           11 x 250 + 3 x 3000 = 11750 material;
--           freight on tariff 1 (factor 200): chargeable weight max(0.5 x 200, 120) = 120 kg,
--           cheapest line at or above 120 kg: 150 kg at 100 EUR; 100 x 400 = 40000 forints
-- row 9602: automatic choice, DE, postcode 80331 -> prefix 80 in 80..89 of tariff 2:
--           100 kg, factor 1: the 100 kg line of tariff 2, 30000 HUF
-- row 9603: automatic choice without a postcode: nothing found, the stale freight goes
-- row 9604: fewer than one copy per box: no boxes, no pallets
insert into partner (code, company) values (5001, 'Fuvaros Kft');
insert into dev (dev, nev, arfolyam) values ('EUR', 'euró', 400), ('CHF', 'frank', 0);
insert into dobozok (kod, megnevezes, hosszusag, szelesseg, magassag) values (1, 'Doboz A', 300, 200, 150);
insert into raklapok (kod, megnevezes) values (1, 'EUR raklap');
insert into exportfuvarfo (kod, partner, orszagkod2, orszag, zona, terfogat_egyutthato)
values (1, 5001, 'AT', 'Ausztria', 'Zóna 1', 200), (2, 5001, 'DE', 'Németország', 'Zóna 2', null);
insert into exportfuvaral (fuvarfokod, elszam_tomeg_kg, ar, dev)
values (1, 100, 90, 'EUR'), (1, 150, 120, 'EUR'), (1, 150, 100, 'EUR'), (2, 100, 30000, 'HUF'), (2, 500, 80000, 'HUF');
insert into exportfuvarisz (fuvarfokod, isztol, iszig) values (2, '80000', '89999');
insert into munka (kod, ajanlat, taska, cim, pld) values (9600, 1, -1, 'dobozok', 1001);
insert into munka_dobozok (kod, munka, doboz_kod, raklap_kod, dobozbafer_db, doboz_ar, raklapon_doboz, raklap_ar,
                           exp_fuvarkell, exp_autokalk, exp_fuvarfejkod, exp_tomegbr, exp_terfogat)
values (9601, 9600, 1, 1, 100, 250, 4, 3000, true, false, 1, 120, 0.5);
insert into munka_dobozok (kod, munka, doboz_kod, raklap_kod, dobozbafer_db, doboz_ar, raklapon_doboz, raklap_ar,
                           exp_fuvarkell, exp_autokalk, exp_orszagkod2, exp_orszagisz, exp_tomegbr, exp_terfogat)
values (9602, 9600, 1, 1, 1001, 0, 0, 0, true, true, 'DE', '80331', 100, 0);
insert into munka_dobozok (kod, munka, doboz_kod, dobozbafer_db, exp_fuvarkell, exp_autokalk, exp_orszagkod2,
                           exp_orszagisz, exp_tomegbr, exp_fuvarfejkod, exp_fuvarktsg, exp_fuvarktsg_dev, exp_fuvarktsg_huf)
values (9603, 9600, 1, 50, true, true, 'DE', '', 100, 2, 55, 'EUR', 22000);
insert into munka_dobozok (kod, munka, doboz_kod, dobozbafer_db, raklapon_doboz) values (9604, 9600, 1, 0, 4);
