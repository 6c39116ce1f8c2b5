-- Stock items, packages, locations and material issue.
SET client_min_messages = warning;

-- Stock items: the three-level tree of article groups; elo is the group's
-- article-number prefix, focsoport the parent group (-1 at the root).
CREATE SEQUENCE kateg_kod_seq;
CREATE TABLE kateg (
    kod        integer PRIMARY KEY DEFAULT nextval('kateg_kod_seq'),
    nev        varchar(25),
    szint      smallint,
    sorszam    smallint,
    alcsoport  smallint,
    focsoport  smallint,
    elo        varchar(6)
);
ALTER SEQUENCE kateg_kod_seq OWNED BY kateg.kod;
