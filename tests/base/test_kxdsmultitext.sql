CREATE TABLE storage_probe (id serial PRIMARY KEY, nev text, menny numeric(10,2));
INSERT INTO storage_probe (nev, menny) VALUES ('Őrlő', 1.25), ('Ágyú', NULL);
