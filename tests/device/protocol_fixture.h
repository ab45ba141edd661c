/*
 * Combines a gtest fixture with a traced device session that tests reach through protected
 * inheritance.
 */
#pragma once

#include <gtest/gtest.h>

#include "traced_device_session.h"

class ProtocolFixture : public ::testing::Test, protected TracedDeviceSession {};
