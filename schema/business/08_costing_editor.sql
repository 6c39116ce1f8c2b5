-- Calculation editor and costing master data.
SET client_min_messages = warning;

