-- Purchasing, subcontracting and the paper merchant link.
SET client_min_messages = warning;

-- Purchasing: subcontract orders of job bags (taska is the job-bag number).
CREATE SEQUENCE alvrend_kod_seq;
CREATE TABLE alvrend (
    kod    integer PRIMARY KEY DEFAULT nextval('alvrend_kod_seq'),
    taska  varchar(30),
    partner integer,
    megnevezes text
);
ALTER SEQUENCE alvrend_kod_seq OWNED BY alvrend.kod;
CREATE INDEX ix_alvrend_taska ON alvrend (taska);
