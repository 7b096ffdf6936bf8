// TODO: the clock signals
