-- Finished goods and product orders.
SET client_min_messages = warning;

-- Finished goods: the serial-numbered (VR) items of a job bag.
CREATE SEQUENCE vrtetel_kod_seq;
CREATE TABLE vrtetel (
    kod        integer PRIMARY KEY DEFAULT nextval('vrtetel_kod_seq'),
    taska      integer,
    cikk       integer,
    sorszamtol bigint,
    sorszamig  bigint,
    db         numeric(15,2) NOT NULL DEFAULT 0,
    ar         numeric(15,4),
    -- the customer-variant stock unit (cikk_egyseg) the order line holds,
    -- and whether the order line is active
    csomag     integer,
    aktiv      boolean
);
ALTER SEQUENCE vrtetel_kod_seq OWNED BY vrtetel.kod;
CREATE INDEX ix_vrtetel_taska ON vrtetel (taska);
