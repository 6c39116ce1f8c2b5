-- Seed rows of the combo and picker tests; t_cimke is a code table of the
-- tests only.
CREATE TABLE t_cimke (kod integer PRIMARY KEY, nev varchar(50), megnev varchar(50));
INSERT INTO t_cimke VALUES (3, 'Cián', 'első'), (1, 'Bíbor', 'harmadik'), (2, 'Arany', 'második');

INSERT INTO tervixszotar (kod, szuro, nev, sorrend, szotar_x_aktiv, leiras) VALUES
    (10, 'stanckateg', 'Zsák', 1, true, 'Zsákos szerszám'),
    (11, 'stanckateg', 'Alma', 3, true, NULL),
    (12, 'stanckateg', 'Mókus', 2, true, 'Mókus leírás'),
    (13, 'stanckateg', 'Bab', 0, false, NULL),
    (14, 'festek', 'Piros', 1, true, NULL),
    (20, 'o''x', 'Idézőjeles', 1, true, NULL);
SELECT setval('tervixszotar_kod_seq', 100);
CREATE TABLE t_hasznalat (kod integer PRIMARY KEY, szotarkod integer);
INSERT INTO t_hasznalat VALUES (1, 12);

INSERT INTO dev (dev, nev, arfolyam) VALUES ('EUR', 'Euró', 390.5), ('USD', 'Dollár', 360.25), ('HUF', 'Forint', 1);

INSERT INTO nev (kod, partner, nev, beosztas) VALUES
    (1, 5, 'Kiss Anna', 'ügyvezető'), (2, 5, 'Nagy Béla', 'beszerző'), (3, 6, 'Tóth Cecília', 'grafikus');
CREATE TABLE t_rendeles (kod integer PRIMARY KEY, partner integer, nevkod integer, dev varchar(5),
                         arfolyam double precision, userkod integer, me varchar(20));
INSERT INTO t_rendeles VALUES (1, 0, NULL, 'HUF', 1, 2, 'db'), (2, 5, NULL, 'HUF', 1, 3, NULL),
                              (3, 5, NULL, 'HUF', 1, NULL, NULL), (4, 6, NULL, 'HUF', 1, NULL, NULL);

INSERT INTO felhasznalo (kod, nev, beosztas, torol) VALUES
    (1, 'Antal Ádám', 'kereskedő', false), (2, 'Balogh Bea', 'tervező', false),
    (3, 'Csonka Csaba', 'kereskedő', true), (4, 'Abai Dóra', 'gyártás', false);
INSERT INTO csoport (kod, nev) VALUES (1, 'Kereskedők'), (2, 'Gyártás');
INSERT INTO csopuser (csoport, userkod) VALUES (1, 1), (1, 3), (2, 4);

INSERT INTO kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo) VALUES
    (1, 'Papírok', 1, 1, 0, -1, 'P'), (2, 'Festékek', 1, 2, 0, -1, 'F'),
    (3, 'Ofszet papír', 2, 1, 1, 1, 'PO'), (4, 'Karton', 2, 2, 2, 1, 'PK');
