-- Interfaces to customers' business systems.
SET client_min_messages = warning;

-- Family 1: the orders of the customer's web shop, one row per order,
-- found by the calculation id the pre-job bag carries as its article number.
CREATE TABLE tk_w2prendeles (
    or_autocalcid       varchar(50) PRIMARY KEY,
    or_ordernumber      varchar(100),
    or_paymethod        varchar(100),
    or_sample           boolean NOT NULL DEFAULT false,
    or_qty              numeric(15,2),
    or_proddim_x        numeric(12,2),
    or_proddim_y        numeric(12,2),
    or_proddim_z        numeric(12,2),
    or_delmethod        varchar(100),
    or_billtolastname   varchar(100),
    or_billtofirstname  varchar(100),
    or_billtocompname   varchar(200),
    or_billtocompvat    varchar(50),
    or_billtopostal     varchar(20),
    or_billtocity       varchar(100),
    or_billtostreetnum  varchar(200),
    or_billtophone      varchar(50),
    or_shiptolastname   varchar(100),
    or_shiptofirstname  varchar(100),
    or_shiptocompname   varchar(200),
    or_shiptocompvat    varchar(50),
    or_shiptopostal     varchar(20),
    or_shiptocity       varchar(100),
    or_shiptostreetnum  varchar(200),
    or_shiptophone      varchar(50)
);
