#!/usr/bin/env bash
# (to be written)
