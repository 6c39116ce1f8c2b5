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
