-- Web-to-print portal link.
SET client_min_messages = warning;

-- Portal: comments exchanged with the portal (job-bag comments among them).
CREATE SEQUENCE qw_komment_kod_seq;
CREATE TABLE qw_komment (
    kod                    integer PRIMARY KEY DEFAULT nextval('qw_komment_kod_seq'),
    hivatkozas_tipus       integer,
    hivatkozas_tipus_nev   varchar(50),
    hivatkozas_tervix_id   integer,
    felhasznalo_tervix_id  integer,
    felhasznalo_nev        varchar(100),
    szoveg                 text,
    web                    boolean NOT NULL DEFAULT false,
    feltoltve              boolean NOT NULL DEFAULT false,
    idopont                timestamp
);
ALTER SEQUENCE qw_komment_kod_seq OWNED BY qw_komment.kod;

-- Portal questions offered with a letter's versions, and the conditions
-- that attach them: feltetel 2 a partner (kod), 3 a cost type (kod), 4 a
-- paper (papirnev); a question of tipus 0 goes with every letter.
CREATE TABLE qw_kerdes (
    kod    serial PRIMARY KEY,
    nev    varchar(100),
    prior  integer NOT NULL DEFAULT 0,
    tipus  integer NOT NULL DEFAULT 1
);
CREATE TABLE qw_feltetel (
    id        serial PRIMARY KEY,
    kerdes    integer NOT NULL REFERENCES qw_kerdes (kod) ON DELETE CASCADE,
    feltetel  integer NOT NULL,
    kod       integer,
    papirnev  varchar(200)
);
CREATE INDEX ix_qw_feltetel_kerdes ON qw_feltetel (kerdes);
