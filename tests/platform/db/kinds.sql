CREATE TABLE termek (kod integer PRIMARY KEY, nev varchar(50), tabla varchar(10), gep integer,
  ivtol integer, ar numeric(12,2), aktiv boolean, datum date, ido timestamp, megj text);
CREATE TABLE ds_tetel (kod integer PRIMARY KEY, gep integer, leiras varchar(20));
CREATE TABLE osszeg (kod integer PRIMARY KEY, penz numeric(18,4), szam numeric(38,10));
