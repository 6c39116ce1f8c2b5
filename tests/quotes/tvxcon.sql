-- Network quote requests over golden/ivoffset.sql (job 9500 of quote 1 is a
-- costed sheet-fed version): partner 7 on network print shop 12, its
-- mapped contact 9, quote 1 (next version 1); request 1 fresh with one
-- requested part on its first item, request 2 linked to quote 1 with the
-- first item's version 9500 and items flagged against it, request 3 whose
-- first item has no version.
insert into partner (code, company, qc_nyomdakod) values (7, 'Nyomda Kft', '12');
insert into nev (kod, partner, nev) values (9, 7, 'Kiss Anna');
insert into qc_szotar (tipus, qckod, kod) values ('nev', 501, 9);
insert into ajanlat (szam, verzio, partner, cim) values (1, 1, 7, 'Meglévő ajánlat');
update munka set memo = 'régi', kottipus = 1 where kod = 9500;

insert into qc_kero (qck_kod, qck_partner, qck_targy, qck_cim, qck_kerokod, qck_kelt, qck_alanev, qck_alabeoszt,
                     qck_nevkod, qck_token)
values (1, 7, 'Szórólap', 'Szórólap A5', 4567, '2026-12-01', 'Kiss Anna', 'Beszerző', 501, 'tok-1'),
       (2, 7, 'Prospektus', 'Prospektus A4', 4568, '2026-12-02', 'Kiss Anna', 'Beszerző', 501, 'tok-2'),
       (3, 7, 'Plakát', 'Plakát', 4569, '2026-12-03', 'Kiss Anna', 'Beszerző', 501, 'tok-3');
update qc_kero set qck_ajanlat = 1, qck_allapot = 10 where qck_kod = 2;
insert into qc_kerofo (qckf_kod, qckf_kerokod, qckf_cim, qckf_terjedelem, qckf_meret, qckf_munkapld, qckf_koteszet,
                       qckf_munkameretx, qckf_munkamerety, qckf_memo, qckf_munka, qckf_verzio,
                       qckf_lpld, qckf_lmeret, qckf_lkoteszet, qckf_ltag)
values (11, 1, 'A5 1000', '2 oldal', 'A5', 1000, 1, 148, 210, 'első', 0, 0, false, false, false, false),
       (12, 1, 'A5 2000', '2 oldal', 'A5', 2000, 1, 148, 210, 'második', 0, 0, true, false, false, false),
       (21, 2, 'A4 10000', '16 oldal', 'A4', 10000, 1, 210, 297, '', 9500, 0, false, false, false, false),
       (22, 2, 'A4 20000', '16 oldal', 'A4', 20000, 1, 210, 297, 'több', 0, 0, true, false, false, false),
       (23, 2, 'A4 20000 újra', '16 oldal', 'A4', 20000, 1, 210, 297, '', 0, 0, false, false, false, false),
       (24, 2, 'A5 más', '16 oldal', 'A5', 20000, 2, 148, 210, '', 0, 0, false, true, true, true),
       (31, 3, 'B2', '1 oldal', 'B2', 100, 0, 500, 700, '', 0, 0, false, false, false, false),
       (32, 3, 'B2 200', '1 oldal', 'B2', 200, 0, 500, 700, '', 0, 0, true, false, false, false);
insert into qc_keroal (qcka_kerofokod, qcka_tipus, qcka_tagoldal, qcka_tagmaxoldal, qcka_tagszin1, qcka_tagszin2,
                       qcka_tagfelulet, qcka_tagpapirnev, qcka_tagpapirsuly, qcka_tagmeretx, qcka_tagmerety, qcka_tagdb,
                       qcka_tagtipus, qcka_tagvagottx, qcka_tagvagotty)
values (11, 'Lap', 2, 8, 4, 4, 'matt lakk', 'Offset', 100, 148, 210, 1, 1, 320, 450);
