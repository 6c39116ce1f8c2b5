INSERT INTO felhasznalo (kod, nev, beosztas, email) VALUES
    (1, 'Rendszergazda', 'Admin', 'admin@nyomda.hu'),
    (2, 'Kiss Péter', 'Ügyintéző', 'p.kiss@nyomda.hu'),
    (3, 'Nagy Éva', 'Gyártás', 'eva.nagy@nyomda.hu');
SELECT setval('felhasznalo_kod_seq', 10);
INSERT INTO partner (code, company, email, szamlaemail) VALUES
    (10, 'Alfa Kft.', 'info@alfa.hu', 'szamla@alfa.hu'),
    (11, 'Béta Zrt.', 'iroda@beta.hu', NULL);
SELECT setval('partner_code_seq', 100);
INSERT INTO nev (kod, partner, nev, beosztas, email) VALUES
    (20, 10, 'Tóth Anna', 'Beszerző', 'anna.toth@alfa.hu'),
    (21, 10, 'Cím Nélküli', 'Raktáros', NULL),
    (22, 11, 'Szabó Gábor', 'Igazgató', 'gabor@beta.hu');
SELECT setval('nev_kod_seq', 100);
