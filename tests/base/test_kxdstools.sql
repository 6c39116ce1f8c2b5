-- This test's own table of partners, beside the schema's.
create table teszt_partner (kod integer primary key, nev varchar(40));
insert into teszt_partner values (1, 'O''Brien'), (2, 'a\b'), (3, 'x); delete from teszt_partner; --'), (4, 'más');
