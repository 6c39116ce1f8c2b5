create table victim (id integer primary key);
insert into victim values (1);
-- This test's own table of partners, beside the schema's.
create table teszt_partner (kod serial primary key, nev varchar(40) not null, varos varchar(40),
  aktiv boolean default true, felvetel date, megj text, ar numeric(10,2), db integer);
insert into teszt_partner (nev, varos, aktiv, felvetel, megj, ar, db) values
  ('alma', 'Pécs', true, '2024-01-31', 'első', 12.5, 3),
  ('körte', 'Győr', null, null, null, null, null),
  ('szilva', 'Pécs', false, '2024-02-01', 'a"b', 1, 0);
drop table if exists cikk cascade;
create table cikk (cikkszam integer primary key, nev varchar(20));
insert into cikk select g, 'c' || g from generate_series(1, 10) g;
