-- The stock tables that the material-use fragments read, as far as they
-- read them (the stock subsystems own the real ones).
CREATE TABLE IF NOT EXISTS mozgas (kod integer PRIMARY KEY, keszletmod integer NOT NULL);
CREATE TABLE IF NOT EXISTS cikk (kod integer PRIMARY KEY, me varchar(10), x double precision,
                                 y double precision, suly double precision);
CREATE TABLE IF NOT EXISTS bizfo (kod integer PRIMARY KEY, mozgas integer, taska integer);
CREATE TABLE IF NOT EXISTS bizal (kod integer, cikk integer, mennyiseg double precision, ertek double precision);
