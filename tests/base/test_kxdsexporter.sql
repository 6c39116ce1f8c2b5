CREATE TABLE export_probe (kod integer PRIMARY KEY, nev varchar(40), ar double precision);
INSERT INTO export_probe VALUES (1, 'Árvíztűrő "Kft"', 1234.5), (2, 'Őrlő; Bt.', 0.25), (3, NULL, -7);
