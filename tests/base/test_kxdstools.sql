-- This test's own partner table in place of the schema's.
DROP TABLE IF EXISTS partner CASCADE;
create table partner (kod integer primary key, nev varchar(40));
insert into partner values (1, 'O''Brien'), (2, 'a\b'), (3, 'x); delete from partner; --'), (4, 'más');
