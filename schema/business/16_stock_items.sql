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

-- Stock items: the article register.
CREATE SEQUENCE cikk_kod_seq;
CREATE TABLE cikk (
    kod            integer PRIMARY KEY DEFAULT nextval('cikk_kod_seq'),
    cikkszam       varchar(50),
    nev            varchar(200),
    sorszam_hossz  integer,
    vtsz           varchar(20),
    me             varchar(10),
    x              double precision,
    y              double precision,
    suly           double precision,
    szalirany      varchar(10),
    -- stock on hand and the article's active flag
    raktar         numeric(15,2) NOT NULL DEFAULT 0,
    minimum        double precision NOT NULL DEFAULT 0,
    aktiv          boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE cikk_kod_seq OWNED BY cikk.kod;

-- Stock items: product-fee (termékdíj) codes.
CREATE SEQUENCE termekdij_kod_seq;
CREATE TABLE termekdij (
    kod  integer PRIMARY KEY DEFAULT nextval('termekdij_kod_seq'),
    nev  varchar(200),
    ar   numeric(15,2),
    -- the category needs a product-fee declaration of the job bag
    nyilatkozatkell  boolean NOT NULL DEFAULT false
);
ALTER SEQUENCE termekdij_kod_seq OWNED BY termekdij.kod;
