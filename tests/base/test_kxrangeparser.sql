CREATE TABLE range_probe (id integer PRIMARY KEY, kod text NOT NULL);
CREATE TABLE range_canary (x integer);
INSERT INTO range_canary VALUES (1);
