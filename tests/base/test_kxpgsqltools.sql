create table victim (id integer primary key);
insert into victim values (1);
drop table if exists cikk cascade;
create table cikk (kod serial primary key, nev varchar(40), ar double precision, megj text);
insert into cikk (nev, ar) values ('alma', 10), ('körte', 20), ('szilva', null);
-- A name that ends the statement and drops a table if it is spliced into SQL.
create table "a""; DROP TABLE victim; --" (kod integer, "x""y" varchar(20));
insert into "a""; DROP TABLE victim; --" values (7, 'hét');
